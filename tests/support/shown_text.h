// A screen of plain text for the console's own tests, shown as the program's screens are.
#pragma once

#include <string>
#include <string_view>

#include "terminal/console.h"
#include "text/character_width.h"
#include "text/glyphs.h"

namespace torvin::testing {

// Clears the console's screen and writes the text there, registered to be drawn again as it is
// after a resize, a resume or the size notice; a line typed at it starts after its last line.
inline void showText(Console& console, std::string_view text) {
  const std::string bytes = renderText(text, console.rendition());
  const std::size_t lineEnd = bytes.rfind('\n');
  const std::string_view lastLine = lineEnd == std::string::npos
                                        ? std::string_view(bytes)
                                        : std::string_view(bytes).substr(lineEnd + 1);
  const int endColumn = textColumns(lastLine, console.rendition());
  console.clearScreen();
  console.printRaw(bytes);
  console.exchangeScreenDrawing([bytes, endColumn] { return DrawnScreen{bytes, endColumn}; });
}

}  // namespace torvin::testing

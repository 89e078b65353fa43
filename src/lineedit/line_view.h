// Draws the line being typed after its prompt, wrapping at the terminal's width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/rendition.h"

namespace torvin {

// Every change redraws the whole line with relative cursor moves from where the
// view left the cursor, so a line wrapped over several screen lines stays right.
// A wide character that would straddle the right edge starts the next screen
// line, as terminals draw it.
class LineView {
 public:
  // promptColumns: the columns of the prompt's last screen line, before the line.
  LineView(int promptColumns, Rendition rendition);

  // The bytes that redraw the line and leave the terminal's cursor at cursor
  // (a byte offset). The terminal's cursor is where the last redraw left it.
  std::string redraw(std::string_view line, std::size_t cursor, int width);
  // The same after the screen was drawn again: the cursor is right after the prompt.
  std::string drawAfterPrompt(std::string_view line, std::size_t cursor, int width);
  // Moves past the line's end and starts the next screen line.
  std::string finish(std::string_view line, int width);

  // The line as drawn: broken and control bytes as "?".
  static std::string shown(std::string_view line, Rendition rendition);

 private:
  int promptColumns_;
  Rendition rendition_;
  int cursorRow_ = 0;  // screen lines below the prompt's last line where the cursor is
};

}  // namespace torvin

// The text of one screen as a draw function writes it, line by line, before it is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screens/layout.h"
#include "terminal/console.h"
#include "text/rendition.h"

// printf-style checking of format strings where the compiler has it.
#if defined(__GNUC__)
#define TORVIN_FRAME_FORMAT(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define TORVIN_FRAME_FORMAT(formatIndex, firstArgument)
#endif

namespace torvin {

// Text appended in the order it is drawn, rendered as the console renders the program's text,
// with the place where the cursor ends. Linear rather than a grid of cells: a screen's lines
// keep their trailing spaces, their tabs and their ends right after the text, which a grid
// written back out would lose.
class Frame {
 public:
  explicit Frame(Rendition rendition, Layout layout = kClassicLayout)
      : rendition_(rendition), layout_(layout) {}

  Rendition rendition() const { return rendition_; }
  // The terminal the screen is written for.
  const Layout& layout() const { return layout_; }

  // Before anything else is written: what follows, a block of classic text, stands in the
  // middle of a wide terminal, every line that has text moved right by the same columns. In
  // classic it stays where it is.
  void centreBlock();

  // The program's own text: its glyphs are converted to the rendition.
  void print(std::string_view text);
  void printf(const char* format, ...) TORVIN_FRAME_FORMAT(2, 3);
  // Text count times; a count of 0 or less writes nothing.
  void printRepeated(std::string_view text, int count);
  // Bytes already in the terminal's encoding and safe to show, on one line (file names made
  // safe by displayName).
  void printRaw(std::string_view bytes);
  // Whether the screen takes the mouse; a screen that says nothing leaves it as it was.
  void reportMouse(bool on) { mouse_ = on; }

  const std::string& bytes() const { return bytes_; }
  // Where the cursor ends, from 0: the row, and the column in the terminal's columns.
  int row() const { return row_; }
  int column() const { return column_; }
  std::optional<bool> mouse() const { return mouse_; }

 private:
  void advance(std::string_view utf8);

  void indentLine();

  Rendition rendition_;
  Layout layout_;
  int indent_ = 0;  // columns before the text of every line, for a centred block
  std::string bytes_;
  int row_ = 0;
  int column_ = 0;
  std::optional<bool> mouse_;
};

// An empty frame for the console's terminal as it is now.
Frame frameFor(const Console& console);

// The frame as the console's new screen, the mouse as it asks.
void showFrame(Console& console, const Frame& frame);

// Writes a screen from the state it shows.
using FrameDrawing = std::function<void(Frame&)>;

// A screen registered with the console while it is in scope: a resize, a resume or the end of
// the size notice draws it again from its state, and a line typed at it starts where it ends.
// Registrations nest, as screens do (the save questions under the editor's screen): the screen
// registered before comes back when this one goes.
class ShownScreen {
 public:
  ShownScreen(Console& console, FrameDrawing draw);
  ~ShownScreen();
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;

  // The screen as its state is now, shown as the console's new screen.
  void show() const;

 private:
  Frame drawn() const;

  Console& console_;
  FrameDrawing draw_;
  ScreenDrawing previous_;
};

}  // namespace torvin

// The text of one screen as a draw function writes it, line by line, before it is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/rendition.h"

// printf-style checking of format strings where the compiler has it.
#if defined(__GNUC__)
#define TORVIN_FRAME_FORMAT(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define TORVIN_FRAME_FORMAT(formatIndex, firstArgument)
#endif

namespace torvin {

class Console;

// Text appended in the order it is drawn, rendered as the console renders the program's text,
// with the place where the cursor ends. Linear rather than a grid of cells: a screen's lines
// keep their trailing spaces, their tabs and their ends right after the text, which a grid
// written back out would lose.
class Frame {
 public:
  explicit Frame(Rendition rendition) : rendition_(rendition) {}

  Rendition rendition() const { return rendition_; }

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

  Rendition rendition_;
  std::string bytes_;
  int row_ = 0;
  int column_ = 0;
  std::optional<bool> mouse_;
};

// The frame as the console's new screen, the mouse as it asks.
void showFrame(Console& console, const Frame& frame);

}  // namespace torvin

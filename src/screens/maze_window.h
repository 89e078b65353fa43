// The framed window on a maze that the game and the editor screens draw: the maze centred in it,
// the frame with its scroll arrows, and the cell drawn at each place of the screen.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "maze/viewport.h"

namespace torvin {

class Frame;
struct WindowGeometry;

// The glyph of the maze cell at a cell index, as the program writes its text.
using CellGlyph = std::function<const char*(int cell)>;
// Writes the side panel's text of a window line (0 at the top), after its right frame;
// the window ends the line.
using SidePanel = std::function<void(int line)>;

// A window of viewport.windowRows() lines of viewport.windowColumns() cells, two columns
// each, three columns in from the screen's left edge behind a two-column frame. A maze
// smaller than the window sits in its middle; a larger one shows the viewport's part,
// with an arrow in the frame on each side where more of it lies beyond.
class MazeWindow {
 public:
  // A window on a maze of mazeRows x mazeColumns; 0 x 0 draws the frame around blank lines.
  MazeWindow(int mazeRows, int mazeColumns, const Viewport& viewport, ScrollFlags scrollFlags);

  // The top frame with `besideTopFrame` after it, the window lines with their side panel (if
  // any), then `beforeBottomFrame` (three columns) and the bottom frame, whose line is not
  // ended.
  void draw(Frame& frame, const CellGlyph& glyph, std::string_view besideTopFrame,
            const SidePanel& panel, std::string_view beforeBottomFrame) const;

  // The maze cell drawn at a screen position (column and row from 0) when the window stands
  // where `geometry` places it; nothing for a frame, a blank and every place off the window.
  std::optional<int> cellAt(const WindowGeometry& geometry, int screenColumn, int screenRow) const;

 private:
  int windowRows() const { return viewport_.windowRows(); }
  int windowColumns() const { return viewport_.windowColumns(); }
  int middleLine() const { return (windowRows() - 1) / 2; }
  bool showsMazeRow(int line) const;
  void appendFrame(std::string& text, const char* leftCorner, bool arrow, const char* arrowGlyph,
                   const char* rightCorner) const;
  void appendLine(std::string& text, const CellGlyph& glyph, int line, int& offset) const;

  int mazeRows_;
  int mazeColumns_;
  Viewport viewport_;
  ScrollFlags scrollFlags_;
};

}  // namespace torvin

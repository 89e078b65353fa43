// The framed window on a maze that the game and the editor screens draw: the maze centred in it,
// the frame with its scroll arrows, and the cell drawn at each place of the screen.
#include "screens/maze_window.h"

#include <string>

#include "screens/frame.h"
#include "screens/layout.h"

namespace torvin {

namespace {

constexpr const char* kBlankCell = "  ";
// Every glyph takes two columns in every rendition, so the cells follow at two columns
// each from the screen column right of the left frame.
constexpr int kCellWidth = 2;

void appendRepeated(std::string& text, const char* piece, int count) {
  for (int i = 0; i < count; ++i)
    text += piece;
}

}  // namespace

MazeWindow::MazeWindow(int mazeRows, int mazeColumns, const Viewport& viewport,
                       ScrollFlags scrollFlags)
    : mazeRows_(mazeRows),
      mazeColumns_(mazeColumns),
      viewport_(viewport),
      scrollFlags_(scrollFlags) {}

// The middle glyph of the frame carries its arrow.
void MazeWindow::appendFrame(std::string& text, const char* leftCorner, bool arrow,
                             const char* arrowGlyph, const char* rightCorner) const {
  const int half = (windowColumns() - 1) / 2;
  text += leftCorner;
  appendRepeated(text, "─", half);
  text += arrow ? arrowGlyph : "─";
  appendRepeated(text, "─", windowColumns() - 1 - half);
  text += rightCorner;
}

// A maze smaller than the window shows its rows from the line where they begin, centred.
bool MazeWindow::showsMazeRow(int line) const {
  const int first = centringMargin(mazeRows_, windowRows());
  return line >= first && line < first + mazeRows_;
}

// One window line between its frames; a maze row starts at the running offset, which then
// moves on one maze row.
void MazeWindow::appendLine(std::string& text, const CellGlyph& glyph, int line,
                            int& offset) const {
  if (!showsMazeRow(line)) {
    appendRepeated(text, kBlankCell, windowColumns());
    return;
  }
  const int margin = centringMargin(mazeColumns_, windowColumns());
  const int shown = scrollFlags_.columns ? windowColumns() : mazeColumns_;
  appendRepeated(text, kBlankCell, margin);
  for (int cell = offset; cell < offset + shown; ++cell)
    text += glyph(cell);
  appendRepeated(text, kBlankCell, windowColumns() - margin - shown);
  offset += mazeColumns_;
}

void MazeWindow::draw(Frame& frame, const CellGlyph& glyph, std::string_view besideTopFrame,
                      const SidePanel& panel, std::string_view beforeBottomFrame) const {
  std::string text;
  appendFrame(text, "   ┌", viewport_.top > 0, "△", "┐");
  text += besideTopFrame;
  text += "\n";
  int offset = scrollFlags_.any() ? viewport_.top * mazeColumns_ + viewport_.left : 0;
  for (int line = 0; line < windowRows(); ++line) {
    const bool middle = line == middleLine();
    text += middle && viewport_.left > 0 ? "   ◁" : "   │";
    appendLine(text, glyph, line, offset);
    text += middle && viewport_.right < mazeColumns_ - 1 ? "▷" : "│";
    if (panel) {
      frame.print(text);
      text.clear();
      panel(line);
    }
    text += "\n";
  }
  text += beforeBottomFrame;
  appendFrame(text, "└", viewport_.bottom < mazeRows_ - 1, "▽", "┘");
  frame.print(text);
}

// The inverse of draw: lines before the maze's first row and cells of the margins are
// blank, and a scrolled window starts at top and left.
std::optional<int> MazeWindow::cellAt(const WindowGeometry& geometry, int screenColumn,
                                      int screenRow) const {
  const int firstCellColumn = geometry.firstCellColumn();
  if (screenColumn < firstCellColumn) return std::nullopt;
  const int line = screenRow - geometry.frameRow - 1;
  const int place = (screenColumn - firstCellColumn) / kCellWidth;
  if (line < 0 || line >= windowRows() || place >= windowColumns()) return std::nullopt;
  const int row = line - centringMargin(mazeRows_, windowRows()) + viewport_.top;
  const int column = place - centringMargin(mazeColumns_, windowColumns()) + viewport_.left;
  if (row < 0 || row >= mazeRows_ || column < 0 || column >= mazeColumns_) return std::nullopt;
  return row * mazeColumns_ + column;
}

}  // namespace torvin

// The editor screen: size and location lines, the framed 17 x 35 window with its cursor and arrows.
#include "editor/editor_screen.h"

#include <string>

#include "editor/maze_editor.h"
#include "maze/maze.h"
#include "terminal/console.h"
#include "text/display_name.h"

namespace torvin {

namespace {

constexpr int kHalfFrame = 17;  // frame pieces on each side of the middle arrow
constexpr int kMiddleLine = 8;  // the window line that carries the side arrows
constexpr const char* kBlankCell = "  ";
// Where window cell (0, 0) is on screen, counted from 0: below the blank line, the
// size and location lines and the top frame; right of "   │". Every glyph takes two
// columns in every rendition, so the cells follow at two columns each.
constexpr int kWindowScreenRow = 4;
constexpr int kWindowScreenColumn = 5;
constexpr int kCellWidth = 2;

void appendRepeated(std::string& text, const char* piece, int count) {
  for (int i = 0; i < count; ++i)
    text += piece;
}

const char* cellGlyph(char code, bool underCursor) {
  switch (code) {
    case kEditorStart:
      return underCursor ? "ⓢ" : "Ｓ";
    case kEditorExit:
      return underCursor ? "ⓔ" : "Ｅ";
    case kWallCell:
      return underCursor ? "●" : "■";
    default:
      return underCursor ? "○" : kBlankCell;  // open, and any other code a file held
  }
}

std::string horizontalFrame(const char* leftCorner, bool arrow, const char* arrowGlyph,
                            const char* rightCorner) {
  std::string text = leftCorner;
  appendRepeated(text, "─", kHalfFrame);
  text += arrow ? arrowGlyph : "─";
  appendRepeated(text, "─", kHalfFrame);
  text += rightCorner;
  return text;
}

// One window line's 35 cells from the running offset, which then moves on one maze row.
std::string windowLine(const MazeEditor& editor, int& offset) {
  const int margin = centringMargin(editor.columns, kEditorWindowColumns);
  const int shown = editor.scrollFlags.columns ? kEditorWindowColumns : editor.columns;
  std::string text;
  appendRepeated(text, kBlankCell, margin);
  for (int index = offset; index < offset + shown; ++index) {
    text += cellGlyph(editor.grid[index], index == editor.cursor);
  }
  appendRepeated(text, kBlankCell, kEditorWindowColumns - margin - shown);
  offset += editor.columns;
  return text;
}

}  // namespace

// Inverse of the drawing below: window lines before the maze's first row and cells
// of the margins are blank, and a scrolled window starts at top and left.
std::optional<int> MazeEditor::cellAt(int screenColumn, int screenRow) const {
  if (screenColumn < kWindowScreenColumn) return std::nullopt;
  const int line = screenRow - kWindowScreenRow;
  const int place = (screenColumn - kWindowScreenColumn) / kCellWidth;
  const int row = line - centringMargin(rows, kEditorWindowRows) + viewport.top;
  const int column = place - centringMargin(columns, kEditorWindowColumns) + viewport.left;
  if (line < 0 || line >= kEditorWindowRows || place >= kEditorWindowColumns) return std::nullopt;
  if (row < 0 || row >= rows || column < 0 || column >= columns) return std::nullopt;
  return cellIndex(row, column);
}

void drawEditor(Console& console, const MazeEditor& editor, ShowFileName showFileName) {
  console.clearScreen();
  console.printf("\n  Maze Size: %d by %d", editor.rows, editor.columns);
  console.print("\t\t\t");
  if (showFileName == ShowFileName::Yes) {
    console.print("File Name: ");
    console.printRaw(displayName(editor.path, kEditorNameColumns, console.rendition()));
  }
  console.printf("\n  Location: X= %d, Y= %d\n", editor.cursor % editor.columns,
                 editor.cursor / editor.columns);

  const Viewport& viewport = editor.viewport;
  std::string text = horizontalFrame("   ┌", viewport.top > 0, "△", "┐\n");
  int offset = editor.scrollFlags.any() ? editor.cellIndex(viewport.top, viewport.left) : 0;
  std::string blankLine;
  appendRepeated(blankLine, kBlankCell, kEditorWindowColumns);
  for (int i = 0; i <= kMiddleLine; ++i) {
    const bool middle = i == kMiddleLine;
    text += middle && viewport.left > 0 ? "   ◁" : "   │";
    text += editor.rows >= kEditorWindowRows - 2 * i ? windowLine(editor, offset) : blankLine;
    text += middle && viewport.right < editor.columns - 1 ? "▷\n" : "│\n";
  }
  for (int i = 1; i <= kMiddleLine; ++i) {
    text += "   │";
    text += editor.rows >= 2 * i ? windowLine(editor, offset) : blankLine;
    text += "│\n";
  }
  text += editor.fastMode ? " Ｒ" : "   ";
  text += horizontalFrame("└", viewport.bottom < editor.rows - 1, "▽", "┘\n  ");
  if (editor.escaped) text += "Quit to Menu? (y/n) ";
  console.print(text);
  // The mouse works on the screen itself, never at its question.
  console.reportMouse(!editor.escaped);
}

}  // namespace torvin

// The editor screen: size and location lines, the framed 17 x 35 window with its cursor and arrows.
#include "editor/editor_screen.h"

#include "editor/maze_editor.h"
#include "maze/maze.h"
#include "screens/frame.h"
#include "screens/layout.h"
#include "screens/maze_window.h"
#include "terminal/console.h"
#include "text/display_name.h"

namespace torvin {

namespace {

const char* cellGlyph(char code, bool underCursor) {
  switch (code) {
    case kEditorStart:
      return underCursor ? "ⓢ" : "Ｓ";
    case kEditorExit:
      return underCursor ? "ⓔ" : "Ｅ";
    case kWallCell:
      return underCursor ? "●" : "■";
    default:
      return underCursor ? "○" : "  ";  // open, and any other code a file held
  }
}

MazeWindow windowOf(const MazeEditor& editor) {
  return {editor.rows, editor.columns, editor.viewport, editor.scrollFlags};
}

}  // namespace

std::optional<int> MazeEditor::cellAt(int screenColumn, int screenRow) const {
  // Below the blank line and the size and location lines.
  return windowOf(*this).cellAt(window, screenColumn, screenRow);
}

void MazeEditor::fitWindow(const Layout& layout) {
  window = editorGeometry(layout, rows, columns);
  torvin::fitWindow(viewport, scrollFlags, window.rows, window.columns, cursor, rows, columns);
}

void drawEditor(Console& console, const MazeEditor& editor, ShowFileName showFileName) {
  Frame frame = frameFor(console);
  writeEditor(frame, editor, showFileName);
  showFrame(console, frame);
}

void writeEditor(Frame& frame, const MazeEditor& editor, ShowFileName showFileName) {
  frame.printf("\n  Maze Size: %d by %d", editor.rows, editor.columns);
  frame.print("\t\t\t");
  if (showFileName == ShowFileName::Yes) {
    frame.print("File Name: ");
    const int nameColumns = editorGeometry(frame.layout(), editor.rows, editor.columns).nameColumns;
    frame.printRaw(displayName(editor.path, nameColumns, frame.rendition()));
  }
  frame.printf("\n  Location: X= %d, Y= %d\n", editor.cursor % editor.columns,
               editor.cursor / editor.columns);
  windowOf(editor).draw(
      frame,
      [&editor](int cell) {
        return cellGlyph(editor.grid[static_cast<std::size_t>(cell)], cell == editor.cursor);
      },
      "", nullptr, editor.fastMode ? " Ｒ" : "   ");
  if (editor.escaped) {
    frame.print("\n  Quit to Menu? (y/n) ");
  } else if (editor.history.forgotForMemory()) {
    frame.print("\n  Undo memory full: the oldest changes can no longer be undone");
  } else {
    frame.print("\n  ");
  }
  // The mouse works on the screen itself, never at its question.
  frame.reportMouse(!editor.escaped);
}

}  // namespace torvin

// What the save dialog points out about a maze that the game would refuse or never let be won.
#include "editor/save_note.h"

#include "editor/maze_editor.h"
#include "maze/maze.h"
#include "maze/shortest_way.h"

namespace torvin {

namespace {

// The start and the exit live on the border; a maze read from a file may hold the
// same codes inside, which are not them.
int borderCellWith(const MazeEditor& editor, char code) {
  for (int index = 0; index < static_cast<int>(editor.grid.size()); ++index) {
    if (editor.grid[static_cast<std::size_t>(index)] == code && editor.isBorder(index))
      return index;
  }
  return kNoCell;
}

}  // namespace

std::string saveNote(const MazeEditor& editor) {
  const int start = borderCellWith(editor, kEditorStart);
  const int exit = borderCellWith(editor, kEditorExit);
  if (start == kNoCell) return "  Note: this maze has no start yet.";
  if (exit == kNoCell) return "  Note: this maze has no exit yet.";
  if (!shortestWay(editor.rows, editor.columns, editor.grid, start, exit)) {
    return "  Note: the exit cannot be reached from the start.";
  }
  return "";
}

}  // namespace torvin

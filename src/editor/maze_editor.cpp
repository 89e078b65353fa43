// Setting up the edit state: a new maze of walls, or a maze file with its start and exit marked.
#include "editor/maze_editor.h"

#include "maze/border.h"
#include "maze/maze.h"
#include "screens/file_prompt.h"

namespace torvin {

void MazeEditor::setUpMaze(int mazeRows, int mazeColumns) {
  placed = Placement{};
  escaped = false;
  history.clear();
  rows = mazeRows;
  columns = mazeColumns;
  grid.assign(static_cast<std::size_t>(rows) * columns, kWallCell);
  placeFirstWindow();
}

void MazeEditor::setUpMaze(const ChosenMaze& chosen) {
  placed = Placement{};
  escaped = false;
  history.clear();
  path = chosen.path;
  rows = chosen.maze.rows;
  columns = chosen.maze.columns;
  grid = chosen.maze.grid;
  markStartAndExit(scanBorder(chosen.maze));
  placeFirstWindow();
}

bool MazeEditor::isBorder(int index) const {
  const int row = index / columns;
  const int column = index % columns;
  return row == 0 || row == rows - 1 || column == 0 || column == columns - 1;
}

// Marks only what the file holds: without a border "#" there is no start (the cursor
// stays on the top-left corner), without an open border cell no exit.
void MazeEditor::markStartAndExit(const BorderCells& border) {
  cursor = border.start.value_or(0);
  if (border.start) {
    grid[*border.start] = kEditorStart;
    placed.start = true;
  }
  if (border.exit) {
    grid[*border.exit] = kEditorExit;
    placed.exit = true;
  }
}

void MazeEditor::placeFirstWindow() {
  scrollFlags = viewport.scrollFlagsFor(rows, columns);
  viewport.recentreOn(cursor, rows, columns);
}

}  // namespace torvin

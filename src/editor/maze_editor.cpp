// Setting up the edit state: a new maze of walls, or a maze file with its start and exit marked.
#include "editor/maze_editor.h"

#include "console/console.h"
#include "console/display_name.h"
#include "game/file_prompt.h"
#include "mazefile/maze.h"

namespace torvin {

MazeEditor::MazeEditor(Console& editorConsole) : console(editorConsole) {}

void MazeEditor::setUpMaze(int mazeRows, int mazeColumns) {
  placed = 0;
  escaped = 0;
  scrollFlags = 0;
  rows = mazeRows;
  columns = mazeColumns;
  grid.assign(static_cast<std::size_t>(rows) * columns, kWallCell);
  placeFirstWindow();
}

void MazeEditor::setUpMaze(const ChosenMaze& chosen) {
  placed = 0;
  escaped = 0;
  scrollFlags = 0;
  fileName = displayName(chosen.path, kEditorNameColumns, console.rendition());
  rows = chosen.maze.rows;
  columns = chosen.maze.columns;
  grid = chosen.maze.grid;
  findStartAndExit();
  placeFirstWindow();
}

bool MazeEditor::isBorder(int index) const {
  const int row = index / columns;
  const int column = index % columns;
  return row == 0 || row == rows - 1 || column == 0 || column == columns - 1;
}

namespace {

// Visits the border in the order both loaders scan it: each row's left then right
// cell, then each column's top then bottom cell; the last match of a scan wins.
template <typename Visit>
void visitBorder(int rows, int columns, Visit visit) {
  for (int row = 0; row < rows; ++row) {
    visit(row * columns);
    visit(row * columns + columns - 1);
  }
  for (int column = 0; column < columns; ++column) {
    visit(column);
    visit((rows - 1) * columns + column);
  }
}

int lastBorderCellHolding(const std::vector<char>& grid, int rows, int columns, char code) {
  int found = kNoCell;
  visitBorder(rows, columns, [&](int index) {
    if (grid[index] == code) found = index;
  });
  return found;
}

}  // namespace

// Marks only what the file holds: without a border "#" there is no start (the cursor
// stays on the top-left corner), without an open border cell no exit.
void MazeEditor::findStartAndExit() {
  exit = lastBorderCellHolding(grid, rows, columns, kOpenCell);
  const int start = lastBorderCellHolding(grid, rows, columns, kStartCell);
  cursor = 0;
  if (start != kNoCell) {
    cursor = start;
    grid[start] = kEditorStart;
    placed |= kStartPlaced;
  }
  if (exit != kNoCell) {
    grid[exit] = kEditorExit;
    placed |= kExitPlaced;
  }
}

void MazeEditor::placeFirstWindow() {
  if (rows > kEditorWindowRows) {
    scrollFlags += 1;
    centreRows(cursor, rows, columns);
  }
  if (columns > kEditorWindowColumns) {
    scrollFlags += 2;
    centreColumns(cursor, rows, columns);
  }
}

void MazeEditor::centreRows(int cell, int mazeRows, int mazeColumns) {
  recentre(cell / mazeColumns, mazeRows, kEditorWindowRows, viewport.top, viewport.bottom);
}

void MazeEditor::centreColumns(int cell, int /*mazeRows*/, int mazeColumns) {
  recentre(cell % mazeColumns, mazeColumns, kEditorWindowColumns, viewport.left, viewport.right);
}

}  // namespace torvin

// The start and the exit on a maze's border: the scan that finds them, and whether a maze can be
// played.
#include "maze/border.h"

namespace torvin {

namespace {

void noteBorderCell(const Maze& maze, int row, int column, BorderCells& found) {
  int index = row * maze.columns + column;
  char cell = maze.grid[static_cast<std::size_t>(index)];
  if (cell == kStartCell) found.start = index;
  if (cell == kOpenCell) found.exit = index;
}

bool hasWholeGrid(const Maze& maze) {
  return maze.rows > 0 && maze.columns > 0 &&
         maze.grid.size() == static_cast<std::size_t>(maze.rows) * maze.columns;
}

}  // namespace

BorderCells scanBorder(const Maze& maze) {
  BorderCells found;
  if (!hasWholeGrid(maze)) return found;
  for (int row = 0; row < maze.rows; ++row) {
    noteBorderCell(maze, row, 0, found);
    noteBorderCell(maze, row, maze.columns - 1, found);
  }
  for (int column = 0; column < maze.columns; ++column) {
    noteBorderCell(maze, 0, column, found);
    noteBorderCell(maze, maze.rows - 1, column, found);
  }
  return found;
}

Result<> unplayableReason(const Maze& maze) {
  if (!hasWholeGrid(maze)) return Failure{"The maze has no cells"};
  BorderCells border = scanBorder(maze);
  if (!border.start || !border.exit) return Failure{"The maze has no start or no exit"};
  return {};
}

}  // namespace torvin

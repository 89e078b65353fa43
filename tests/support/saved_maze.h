// Maze files as the editor saves them, made from generated or random grids, for round trips.
#pragma once

#include <random>
#include <string>

#include "maze/border.h"
#include "mazefile/maze_file.h"

namespace torvin::testing {

// The maze's file with its start and exit, as the border scan finds them, written as the
// editor writes them ("s" and "e"); the multipliers are fixed so that files can be compared.
inline std::string savedMazeFile(Maze maze, int rowMultiplier = 101, int columnMultiplier = 202) {
  const BorderCells border = scanBorder(maze);
  if (border.start) maze.grid[static_cast<std::size_t>(*border.start)] = kEditorStart;
  if (border.exit) maze.grid[static_cast<std::size_t>(*border.exit)] = kEditorExit;
  return encodeMaze(maze.rows, maze.columns, maze.grid, rowMultiplier, columnMultiplier);
}

// A maze of walls and open cells drawn at even odds, the hardest grid to compress, with its
// start on the left edge of the second row.
inline Maze randomMaze(int rows, int columns, unsigned seed) {
  std::mt19937 random(seed);
  Maze maze{rows, columns, std::vector<char>(static_cast<std::size_t>(rows) * columns)};
  for (char& cell : maze.grid)
    cell = (random() & 1U) != 0 ? kWallCell : kOpenCell;
  maze.grid[static_cast<std::size_t>(columns)] = kStartCell;
  return maze;
}

}  // namespace torvin::testing

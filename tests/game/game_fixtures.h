// Small mazes for the game's tests: grids written as rows of cell codes, and their file text.
#pragma once

#include <string>
#include <vector>

#include "mazefile/maze.h"
#include "support/maze_rows.h"

namespace torvin::testing {

// A walled maze of the given size with open cells inside, "#" at the start and an
// open exit cell on the border.
inline Maze walledMaze(int rows, int columns, int startRow, int startColumn, int exitRow,
                       int exitColumn) {
  Maze maze{rows, columns, std::vector<char>(static_cast<std::size_t>(rows * columns), kOpenCell)};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      bool border = r == 0 || c == 0 || r == rows - 1 || c == columns - 1;
      if (border) maze.grid[static_cast<std::size_t>(r * columns + c)] = kWallCell;
    }
  }
  maze.grid[static_cast<std::size_t>(startRow * columns + startColumn)] = kStartCell;
  maze.grid[static_cast<std::size_t>(exitRow * columns + exitColumn)] = kOpenCell;
  return maze;
}

// The maze as a file: multipliers 1, so the header carries the sizes as they are,
// and one token per cell.
inline std::string mazeFileText(const Maze& maze) {
  std::string text = "1 1 " + std::to_string(maze.rows) + " " + std::to_string(maze.columns) + "\n";
  for (char cell : maze.grid) {
    text += cell;
    if (cell == kOpenCell || cell == kWallCell) text += '1';
  }
  return text;
}

}  // namespace torvin::testing

// Small mazes for the game's tests: grids written as rows of cell codes, and their file text.
#pragma once

#include <string>
#include <vector>

#include "maze/maze.h"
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

// A side x side maze with a single winding way: corridors on the odd rows, joined in
// turn at their right and their left end. The start is on the left of row 1, the exit
// on the border at the end of the last corridor.
inline Maze serpentineMaze(int side) {
  Maze maze{side, side, std::vector<char>(static_cast<std::size_t>(side) * side, kWallCell)};
  auto set = [&](int row, int column, char code) {
    maze.grid[static_cast<std::size_t>(row) * side + column] = code;
  };
  int lastCorridor = 1;
  for (int row = 1; row <= side - 2; row += 2) {
    for (int column = 1; column <= side - 2; ++column)
      set(row, column, kOpenCell);
    if (row > 1) set(row - 1, (row / 2) % 2 == 1 ? side - 2 : 1, kOpenCell);
    lastCorridor = row;
  }
  set(1, 0, kStartCell);
  bool endsRight = (lastCorridor / 2) % 2 == 0;
  set(lastCorridor, endsRight ? side - 1 : 0, kOpenCell);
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

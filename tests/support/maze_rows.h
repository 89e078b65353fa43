// Mazes for tests written as pictures: one string of cell codes per row.
#pragma once

#include <string>
#include <vector>

#include "maze/maze.h"

namespace torvin::testing {

// Each string is one maze row of cell codes ("0", "1", "#", ...).
inline Maze mazeFromRows(const std::vector<std::string>& rows) {
  Maze maze;
  maze.rows = static_cast<int>(rows.size());
  maze.columns = static_cast<int>(rows.front().size());
  for (const std::string& row : rows)
    maze.grid.insert(maze.grid.end(), row.begin(), row.end());
  return maze;
}

}  // namespace torvin::testing

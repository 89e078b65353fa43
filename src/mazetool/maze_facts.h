// What `torvin-maze info` tells of a maze: its size, start, exit, shortest way and dead ends.
#pragma once

#include <optional>
#include <string>

#include "maze/maze.h"

namespace torvin {

struct MazeFacts {
  int rows = 0;
  int columns = 0;
  std::optional<int> start;        // cell index, as the game's border scan finds it
  std::optional<int> exit;         // the same
  std::optional<int> shortestWay;  // steps from the start to the exit; none when unreachable
  int deadEnds = 0;                // open cells but the start and exit with one open neighbour
};

MazeFacts mazeFacts(const Maze& maze);

// The facts as lines of "name: value", cells as "row R, column C" counted from 1 as the text
// grid's lines and columns are.
std::string describeFacts(const MazeFacts& facts);

}  // namespace torvin

// What `torvin-maze info` tells of a maze: its size, start, exit, shortest way and dead ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The facts as one JSON object, without a line end, for the maze file `name` as it was given:
// {"file":"maze.mz","rows":5,"columns":5,"start":{"row":1,"column":3},"exit":{"row":5,
// "column":4},"exit_reachable":true,"shortest_way":7,"dead_ends":1}, with null for a start,
// an exit or a shortest way that the maze lacks.
std::string factsAsJson(const MazeFacts& facts, std::string_view name);

// Why a maze cannot be played from its start to its exit; nothing when it can.
std::optional<std::string> unplayableFact(const MazeFacts& facts);

}  // namespace torvin

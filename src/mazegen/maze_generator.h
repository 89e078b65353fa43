// The built-in levels: a fresh perfect maze of a level's size and texture from a seed.
#pragma once

#include <cstdint>
#include <string>

#include "maze/maze.h"

namespace torvin {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 5;

// A perfect maze (one path between any two open cells) for level 1 to 5, larger and more
// winding with each level. The start "#" and the exit are its only open border cells, the exit
// being the border cell farthest from the start. A level outside 1 to 5 is taken as the nearest
// one. The same level and seed give the same maze with any standard library.
Maze generateMaze(int level, std::uint64_t seed);

// A seed that differs from game to game, so no two games of a level repeat.
std::uint64_t freshSeed();

// The name the game shows for a built-in level, such as "Level 3".
std::string levelName(int level);

}  // namespace torvin

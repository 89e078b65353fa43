// The Built-in Game: a freshly generated maze of the chosen level, played like any other.
#pragma once

#include <cstdint>
#include <functional>

#include "game/play_game.h"

namespace torvin {

class Console;

// Generates the level's maze from seed and plays it to a win or a quit.
GameEnd playBuiltInLevel(Console& console, int level, std::uint64_t seed);

// Where the difficulty screen takes each game's seed: a fresh one every time,
// unless a test fixes it to know the maze in advance.
std::function<std::uint64_t()>& levelSeedSource();

}  // namespace torvin

// The Built-in Game: a freshly generated maze of the chosen level, played like any other.
#pragma once

#include <cstdint>

#include "game/play_game.h"

namespace torvin {

class Console;

// Generates the level's maze from seed and plays it to a win or a quit.
GameEnd playBuiltInLevel(Console& console, int level, std::uint64_t seed);

}  // namespace torvin

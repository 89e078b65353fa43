// The play loop that every game runs, built-in or custom, from its first screen to a win or a quit.
#pragma once

#include "game/play_stopwatch.h"

namespace torvin {

class Console;
struct MazeGame;

enum class GameEnd {
  Won,   // the player reached the exit and pressed Enter after the congratulation
  Quit,  // the player pressed Escape and answered yes
};

// Plays a loaded game on the console: draws it, moves the player key by key, asks on
// Escape. After a win, the moves, the shortest way and the time played follow the
// congratulation; the time is read from `clock`, else from the console's active time.
GameEnd playGame(Console& console, MazeGame& game);
GameEnd playGame(Console& console, MazeGame& game, const ActiveTimeSource& clock);

}  // namespace torvin

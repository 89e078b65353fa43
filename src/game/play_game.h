// The play loop that every game runs, built-in or custom, from its first screen to a win or a quit.
#pragma once

namespace torvin {

struct MazeGame;

enum class GameEnd {
  Won,   // the player reached the exit and pressed Enter after the congratulation
  Quit,  // the player pressed Escape and answered yes
};

// Plays a loaded game: draws it, moves the player key by key, asks on Escape. After
// a win, the moves, the shortest way and the time played follow the congratulation.
GameEnd playGame(MazeGame& game);

}  // namespace torvin

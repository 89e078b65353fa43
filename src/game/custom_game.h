// The Custom Game flow and the play loop that any loaded game runs, from the first screen to win or
// quit.
#pragma once

#include <string_view>

namespace torvin {

class Console;
struct MazeGame;

enum class GameEnd {
  Won,   // the player reached the exit and pressed Enter after the congratulation
  Quit,  // the player pressed Escape and answered yes
};

// Plays a loaded game: draws it, moves the player key by key, asks on Escape. After
// a win, the moves, the shortest way and the time played follow the congratulation.
GameEnd playGame(MazeGame& game);

// The file prompt, then the game. Sets done to 1 when the player leaves without
// winning (an empty path or a quit), so the New Game menu is shown again; leaves
// it alone after a win, so the menus unwind to the main menu.
void runCustomGame(Console& console, std::string_view version, int& done);

}  // namespace torvin

// The Custom Game flow: the file prompt, then the game of the maze chosen there.
#pragma once

#include <string_view>

namespace torvin {

class Console;

// Sets done to 1 when the player leaves without winning (an empty path or a quit),
// so the New Game menu is shown again; leaves it alone after a win, so the menus
// unwind to the main menu.
void runCustomGame(Console& console, std::string_view version, int& done);

}  // namespace torvin

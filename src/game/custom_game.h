// The Custom Game flow: the file prompt, then the game of the maze chosen there.
#pragma once

#include <string_view>

#include "screens/done.h"

namespace torvin {

class Console;
struct ChosenMaze;
struct PromptHistories;

// "Show your menu again" when the player leaves without winning (an empty path or a
// quit), so the New Game menu is shown again; "unwind to the main menu" after a win. The path
// typed joins the histories.
Done runCustomGame(Console& console, std::string_view version, PromptHistories& histories);

// The Custom Game's game of a maze chosen before it, as if chosen at its prompt, with the same
// answers. A maze without a start or an exit is not played: the menu is shown again.
Done playChosenMaze(Console& console, ChosenMaze chosen);

}  // namespace torvin

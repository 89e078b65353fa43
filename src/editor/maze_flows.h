// The MZ Editor's two flows: a new maze from a chosen size, and a maze opened from a file.
#pragma once

#include <string_view>

#include "screens/done.h"

namespace torvin {

class Console;

// Both answer "show your menu again", whichever way the user leaves, so that the MZ
// Editor menu is shown again.
Done runNewMaze(Console& console);
// Load Maze's file prompt shows the version under its first line.
Done runLoadMaze(Console& console, std::string_view version);

}  // namespace torvin

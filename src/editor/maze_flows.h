// The MZ Editor's two flows: a new maze from a chosen size, and a maze opened from a file.
#pragma once

#include <string_view>

namespace torvin {

class Console;

// Both end, whichever way the user leaves, with done = 1, so that the MZ Editor
// menu is shown again.
void runNewMaze(Console& console, int& done);
// Load Maze's file prompt shows the version under its first line.
void runLoadMaze(Console& console, std::string_view version, int& done);

}  // namespace torvin

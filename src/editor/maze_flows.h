// The MZ Editor's two flows: a new maze from a chosen size, and a maze opened from a file.
#pragma once

namespace torvin {

class Console;

// Both end, whichever way the user leaves, with done = 1, so that the MZ Editor
// menu is shown again.
void runNewMaze(Console& console, int& done);
void runLoadMaze(Console& console, int& done);

}  // namespace torvin

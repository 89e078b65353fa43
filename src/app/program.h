// The program from start to end on the standard console: menus, then whatever must happen once
// the terminal is put back.
#pragma once

#include "surroundings/surroundings.h"

namespace torvin {

// The program's real surroundings: a fresh seed for every built-in game, the platform's save
// folder, and maze files written by the maze file writer.
Surroundings systemSurroundings();

// Runs the main menu until Exit (returns 0) or until the session is ended from outside: then a
// changed maze left in the editor is kept in the save folder, the terminal is restored (unless
// the process is in its background by then), a line says where the maze went, and the process
// ends as the ending signal would have ended it (returns 0 after end of input). Memory that runs
// out ends the session the same way, with a line that says so first, and returns 1.
int runProgram(const Surroundings& surroundings);

}  // namespace torvin

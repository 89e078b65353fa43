// The program from start to end on the standard console: its command line, the menus, then
// whatever must happen once the terminal is put back.
#pragma once

#include <span>
#include <string>

#include "surroundings/surroundings.h"

namespace torvin {

// The program's exit statuses besides 0 and the ending signals.
inline constexpr int kProgramFailure = 1;  // a maze named that does not open; memory run out
inline constexpr int kProgramUsage = 2;    // the command line itself is wrong

// The program's real surroundings: a fresh seed for every built-in game, the platform's save
// folder, and maze files written by the maze file writer.
Surroundings systemSurroundings();

// Answers the command line first, without opening the console: --help and --version on the
// standard output (0), a wrong command line (kProgramUsage) or a maze that does not open
// (kProgramFailure) in one line on the standard error. Otherwise runs the main menu, or first the
// game or the editor of the maze named, until Exit (returns 0) or until the session is ended
// from outside: then a changed maze left in the editor is kept in the save folder, the terminal
// is restored (unless the process is in its background by then), a line says where the maze
// went, and the process ends as the ending signal would have ended it (returns 0 after end of
// input). Memory that runs out ends the session the same way, with a line that says so first,
// and returns kProgramFailure.
int runProgram(const Surroundings& surroundings, std::span<const std::string> arguments = {});

}  // namespace torvin

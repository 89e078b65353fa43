// Keeping a maze that the program was ended on before the user saved it.
#pragma once

#include <string>

#include "files/result.h"
#include "mazefile/maze.h"
#include "terminal/session_end.h"

namespace torvin {

// The end of a session that left a changed maze in the editor (or in its quit question,
// save question or name prompt): thrown by the editor flows in place of the SessionEnded
// they caught, so the entry point can keep the maze once the terminal is restored.
struct UnsavedMazeLeft : SessionEnded {
  Maze maze;
};

// Writes the maze to the save folder as recovered.mz, or recovered-2.mz, recovered-3.mz ...
// when that exists: never over a file. The start and exit are written as a save writes them.
// Gives the path of the file written.
Result<std::string> keepUnsavedMaze(const Maze& maze);

// The one line that tells the user where the maze went, or why it could not be kept; the home
// folder is shown as "~".
std::string keptMazeNotice(const Result<std::string>& kept);

}  // namespace torvin

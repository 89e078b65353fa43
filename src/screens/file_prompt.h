// The file prompt screen, where the Custom Game and Load Maze ask for a maze file's path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "maze/maze.h"

namespace torvin {

class Console;

// Draws the prompt under the version line; a non-empty error shows as
// "  Error! <error>!" on line 4.
void drawFilePrompt(Console& console, std::string_view version, std::string_view error);

struct ChosenMaze {
  std::string path;
  Maze maze;
};

// Whether a maze that was read can be used here; the failure says why not.
using MazeCheck = std::function<Result<>(const Maze&)>;

// Asks until a typed path opens, reads as a maze and passes check; each failure
// shows the prompt again with its error line. Tab completes the path, and a leading "~/"
// means the home folder. Nothing when the line is empty.
std::optional<ChosenMaze> askForMazeFile(Console& console, std::string_view version,
                                         const MazeCheck& check);

}  // namespace torvin

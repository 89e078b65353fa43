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
class Frame;
class LineHistory;

// Writes the prompt under the version line; a non-empty error shows as
// "  Error! <error>!" on line 4.
void writeFilePrompt(Frame& frame, std::string_view version, std::string_view error);

// What the screens show as the file name of a maze opened from a share code.
inline constexpr std::string_view kSharedMazeName = "shared maze";

struct ChosenMaze {
  std::string path;  // the file read, or kSharedMazeName for a maze from a share code
  Maze maze;
  bool shared = false;  // opened from a share code or a link, not from a file
};

// Whether a maze that was read can be used here; the failure says why not.
using MazeCheck = std::function<Result<>(const Maze&)>;

// Whether a line names the maze in a share code or a link to one (see mazecode/share_code.h),
// sound or not, rather than a file: no file has that very name.
bool namesShareCode(const std::string& line);

// The maze that a line names, as the prompt opens what is typed there: the file of that path (a
// leading "~/" meaning the home folder), or the maze in the share code or link. The failure
// says why not, in the words of the prompt's error line.
Result<ChosenMaze> openNamedMaze(const std::string& line);

// Asks until a typed path opens, reads as a maze and passes check; each failure
// shows the prompt again with its error line. Tab completes the path, and Up and Down walk the
// lines typed at the file prompts before; the line is opened as openNamedMaze opens it. Nothing
// when the line is empty.
std::optional<ChosenMaze> askForMazeFile(Console& console, LineHistory& typedPaths,
                                         std::string_view version, const MazeCheck& check);

}  // namespace torvin

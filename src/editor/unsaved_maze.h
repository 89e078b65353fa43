// Keeping a maze that the program was ended on before the user saved it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "maze/maze.h"
#include "terminal/session_end.h"
#include "text/rendition.h"

namespace torvin {

// The end of a session that left a changed maze in the editor (or in its quit question,
// save question or name prompt): thrown by the editor flows in place of the SessionEnded
// they caught, or of the memory running out, so the entry point can keep the maze once the
// terminal is restored.
struct UnsavedMazeLeft : SessionEnded {
  Maze maze;
  bool outOfMemory = false;  // the session could not go on for want of memory
};

// A folder a maze may be kept in, without its trailing separator unless it is a root; or why
// there is none (no home folder for the save folder).
using KeepFolder = Result<std::string>;

// The folders tried in turn: the save folder (ending in a separator, or "" when there is none),
// the system's folder for temporary files, then the current folder (the last two where the
// system has them).
std::vector<KeepFolder> keepFolders(std::string saveFolder);

// Why the first folder tried did not take a maze.
struct KeepRefusal {
  std::string folder;  // "" when there was none
  std::string reason;
};

// Where a maze was kept, or that every folder refused it and it is lost.
struct KeptMaze {
  std::string path;                         // the file written; "" when the maze is lost
  std::optional<KeepRefusal> firstRefusal;  // none when the first folder took the maze
  std::string code;  // a lost maze's share code, from which it can still be opened
  bool lost() const { return path.empty(); }
};

// Writes the maze to the first of the folders that takes it as recovered.mz, or
// recovered-2.mz, recovered-3.mz ... when that exists: never over a file. The start and exit
// are written as a save writes them. The first folder is the save folder, where the file is
// made as a save makes it; in any other (the temporary files' folder, the current one), which
// others may share, only its owner may read it.
KeptMaze keepUnsavedMaze(const Maze& maze, const std::vector<KeepFolder>& folders);

// The line that tells the user where the maze went, or that it was lost, and why the first
// folder refused it if it did; the home folder is shown as "~". A lost maze's code follows on a
// line of its own. Paths are shown in the terminal's encoding, as the screens show names: a
// control byte or a broken character in a folder's name is a "?", so that no name can move
// the cursor or change the terminal that the user reads the line on.
std::string keptMazeNotice(const KeptMaze& kept, Rendition rendition = Rendition::Utf8Narrow);

}  // namespace torvin

// Reading and writing maze files: an encoded size header and a run-length body.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "files/atomic_file.h"
#include "maze/maze.h"

namespace torvin {

// One draw of a pseudo-random generator; each header multiplier is (draw mod 184) + 93.
using MultiplierDraw = std::function<unsigned()>;

// Reads at most as much of the file as the maze needs; characters after the last cell are
// ignored. Never waits: anything but a regular file is refused without being opened. The cells come
// back as stored: "0", "1", "#" and any other ASCII code. A failure's reason is shown to the user
// as "  Error! <reason>!" (e.g. "File not found", "Permission denied", "Not a regular file",
// "Not a maze file (body ends too early)").
Result<Maze> readMazeFile(const std::string& path);
Result<Maze> decodeMaze(std::string_view text);

// Writes atomically: an existing file is replaced only once the new one is complete, and
// missing parent folders are created. Sizes must be 1 to 276 and grid rows * columns cells.
// Without a draw, the multipliers come from a generator seeded from the time of the save. A failure
// gives the system's reason the file could not be written.
Result<> writeMazeFile(const std::string& path, int rows, int columns,
                       const std::vector<char>& grid);
Result<> writeMazeFile(const std::string& path, int rows, int columns,
                       const std::vector<char>& grid, const MultiplierDraw& draw);
// Writes as above, but only as a new file: NameTaken, with nothing written, when a file has the
// name by the time the file is complete (one that appeared meanwhile is never replaced).
Result<NewFileOutcome> writeNewMazeFile(const std::string& path, int rows, int columns,
                                        const std::vector<char>& grid);
// Writes as above, to a new file in `folder` under the first free name of stem + ".mz",
// stem + "-2.mz", stem + "-3.mz" ...: never replaces a file. Gives the path of the file written.
Result<std::string> writeMazeFileUnderFreeName(const std::string& folder, std::string_view stem,
                                               int rows, int columns, const std::vector<char>& grid,
                                               NewFileAccess access = NewFileAccess::AsUsual);
// The whole file's text as a save writes it now, or why the maze cannot be written.
Result<std::string> mazeFileText(int rows, int columns, const std::vector<char>& grid);
// The whole file's text for the given multipliers (1 to 276); a cell code other than "0",
// "1", "s" and "e" is written as an open cell.
std::string encodeMaze(int rows, int columns, const std::vector<char>& grid, int rowMultiplier,
                       int columnMultiplier);

}  // namespace torvin

// Reading and writing maze files: an encoded size header and a run-length body.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mazefile/maze.h"

namespace torvin {

// The outcome of a read: the maze, or a short reason ("Not a maze file: ...") why not.
struct MazeRead {
  bool ok = false;
  std::string reason;
  Maze maze;
};

// The outcome of a write: ok, or the system's reason the file could not be written.
struct MazeWrite {
  bool ok = false;
  std::string reason;
};

// One draw of a pseudo-random generator; each header multiplier is (draw mod 184) + 93.
using MultiplierDraw = std::function<unsigned()>;

MazeRead readMazeFile(const std::string& path);
MazeRead decodeMaze(std::string_view text);

// Writes atomically: an existing file is replaced only once the new one is complete.
MazeWrite writeMazeFile(const std::string& path, int rows, int columns,
                        const std::vector<char>& grid);
MazeWrite writeMazeFile(const std::string& path, int rows, int columns,
                        const std::vector<char>& grid, const MultiplierDraw& draw);
std::string encodeMaze(int rows, int columns, const std::vector<char>& grid, int rowMultiplier,
                       int columnMultiplier);

}  // namespace torvin

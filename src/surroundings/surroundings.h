// What the program takes from outside itself, built once at the entry point and handed down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "files/atomic_file.h"

namespace torvin {

// The two writes of a save, as the save dialog makes them: over a file that is there, and
// only as a new file. The arguments are the path, the rows, the columns and the grid.
struct MazeWriter {
  std::function<Result<>(const std::string&, int, int, const std::vector<char>&)> replace;
  std::function<Result<NewFileOutcome>(const std::string&, int, int, const std::vector<char>&)>
      create;
};

// The maze file writer's own writes.
MazeWriter fileMazeWriter();

// The program builds the real surroundings at its entry point; the tests and the fuzzer build
// their own, to know each maze in advance and to keep or check what is saved.
struct Surroundings {
  std::function<std::uint64_t()> levelSeed;  // the seed of each built-in game
  std::string saveFolder;                    // ending in a separator; "" when there is none
  MazeWriter mazeWriter;
};

}  // namespace torvin

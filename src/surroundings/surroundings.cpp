// What the program takes from outside itself, built once at the entry point and handed down.
#include "surroundings/surroundings.h"

#include "mazefile/maze_file.h"

namespace torvin {

MazeWriter fileMazeWriter() {
  return {[](const std::string& path, int rows, int columns, const std::vector<char>& grid) {
            return writeMazeFile(path, rows, columns, grid);
          },
          writeNewMazeFile};
}

}  // namespace torvin

// Fuzzing the maze file reader: any bytes are read or refused without fault, and what is read
// is a well-formed grid that the writer can encode and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mazefile/maze_file.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

// The grid as the writer would store it: walls stay walls, every other code becomes open.
std::vector<char> asWritten(std::vector<char> grid) {
  for (char& cell : grid) {
    if (cell != torvin::kWallCell) cell = torvin::kOpenCell;
  }
  return grid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const torvin::Result<torvin::Maze> read =
      torvin::decodeMaze(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.ok()) {
    require(!read.reason().empty());
    return 0;
  }
  const torvin::Maze& maze = read.value();
  require(maze.rows >= 1 && maze.rows <= torvin::kMaxMazeSide);
  require(maze.columns >= 1 && maze.columns <= torvin::kMaxMazeSide);
  require(maze.grid.size() == static_cast<std::size_t>(maze.rows) * maze.columns);

  const std::vector<char> written = asWritten(maze.grid);
  const torvin::Result<torvin::Maze> again =
      torvin::decodeMaze(torvin::encodeMaze(maze.rows, maze.columns, written, 93, 276));
  require(again.ok());
  const torvin::Maze& reread = again.value();
  require(reread.rows == maze.rows && reread.columns == maze.columns);
  require(reread.grid == written);
  return 0;
}

// Reading a maze file from disk into a grid.
#include "files/regular_file.h"
#include "mazefile/maze_decoder.h"
#include "mazefile/maze_file.h"

namespace torvin {

Result<Maze> readMazeFile(const std::string& path) {
  MazeDecoder decoder;
  const Result<> read = readRegularFile(path, [&decoder](std::string_view chunk) {
    decoder.feed(chunk);
    return !decoder.finished();
  });
  if (!read.ok()) return read.failure();
  return decoder.finish();
}

}  // namespace torvin

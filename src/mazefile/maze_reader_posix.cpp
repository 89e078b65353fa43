// Reading a maze file from disk into a grid, with the POSIX file calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "mazefile/maze_decoder.h"
#include "mazefile/maze_file.h"

namespace torvin {

namespace {

constexpr std::size_t kReadChunkBytes = 64 * 1024;

MazeRead refused(std::string reason) {
  MazeRead read;
  read.reason = std::move(reason);
  return read;
}

// Feeds the file to the decoder chunk by chunk until the maze is complete or the file ends;
// gives the system's reason when reading fails.
std::string feedFile(int descriptor, MazeDecoder& decoder) {
  std::array<char, kReadChunkBytes> chunk;
  while (!decoder.finished()) {
    const ssize_t got = read(descriptor, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::strerror(errno);
    if (got == 0) break;
    decoder.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
  }
  return {};
}

}  // namespace

MazeRead readMazeFile(const std::string& path) {
  // Non-blocking, so that a named pipe given as the path is refused rather than waited on.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return refused(std::strerror(errno));
  struct stat status {};
  std::string failure;
  if (fstat(descriptor, &status) != 0) {
    failure = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    failure = std::strerror(EISDIR);
  } else if (!S_ISREG(status.st_mode)) {
    failure = "Not a regular file";
  }
  MazeDecoder decoder;
  if (failure.empty()) failure = feedFile(descriptor, decoder);
  close(descriptor);
  if (!failure.empty()) return refused(failure);
  return decoder.finish();
}

}  // namespace torvin

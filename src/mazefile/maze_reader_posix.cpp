// Reading a maze file from disk into a grid, with the POSIX file calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "files/system_error.h"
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
    if (got < 0) return systemErrorText(errno);
    if (got == 0) break;
    decoder.feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
  }
  return {};
}

// Only a regular file is read; "" when the status shows one.
std::string notAMazeFileKind(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return systemErrorText(EISDIR);
  if (!S_ISREG(status.st_mode)) return "Not a regular file";
  return {};
}

}  // namespace

MazeRead readMazeFile(const std::string& path) {
  // Looked at before it is opened, so that nothing but a regular file is ever opened: opening a
  // named pipe waits for a writer, and opening a device may act on it.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return refused(openFailureText(errno));
  if (std::string kind = notAMazeFileKind(status); !kind.empty()) return refused(kind);
  // Non-blocking still, in case the path is swapped for a named pipe after the look.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return refused(openFailureText(errno));
  std::string failure;
  if (fstat(descriptor, &status) != 0) {
    failure = systemErrorText(errno);
  } else {
    failure = notAMazeFileKind(status);
  }
  MazeDecoder decoder;
  if (failure.empty()) failure = feedFile(descriptor, decoder);
  close(descriptor);
  if (!failure.empty()) return refused(failure);
  return decoder.finish();
}

}  // namespace torvin

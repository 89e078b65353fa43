// Reading a file that must be a regular one, never waiting on a pipe or acting on a device (POSIX).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "files/regular_file.h"
#include "files/system_error.h"

namespace torvin {

namespace {

constexpr std::size_t kReadChunkBytes = std::size_t{64} * 1024;

Result<> feedFile(int descriptor, const ChunkTaker& take) {
  std::array<char, kReadChunkBytes> chunk;
  for (;;) {
    const ssize_t got = read(descriptor, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return systemFailure(errno);
    if (got == 0 || !take(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) {
      return {};
    }
  }
}

Result<> regularFileKind(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return systemFailure(EISDIR);
  if (!S_ISREG(status.st_mode)) return Failure{std::string(kNotARegularFile)};
  return {};
}

// The open file's own status, so that a path swapped after the first look is caught.
Result<> checkOpened(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return systemFailure(errno);
  return regularFileKind(status);
}

}  // namespace

Result<> readRegularFile(const std::string& path, const ChunkTaker& take) {
  // Looked at before it is opened, so that nothing but a regular file is ever opened: opening a
  // named pipe waits for a writer, and opening a device may act on it.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return Failure{openFailureText(errno)};
  if (Result<> kind = regularFileKind(status); !kind.ok()) return kind;
  // Non-blocking still, in case the path is swapped for a named pipe after the look.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return Failure{openFailureText(errno)};
  Result<> read = checkOpened(descriptor);
  if (read.ok()) read = feedFile(descriptor, take);
  close(descriptor);
  return read;
}

}  // namespace torvin

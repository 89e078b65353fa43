// Text written on the standard output or standard error without opening the console (POSIX).
#include <unistd.h>

#include <cerrno>

#include "device/standard_text.h"

namespace torvin {

int writeStandardText(StandardStream stream, std::string_view text) {
  const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace torvin

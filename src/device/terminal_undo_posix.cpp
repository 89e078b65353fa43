// Writing the bytes that turn off what the program turned on, from a signal handler too (POSIX).
#include <unistd.h>

#include <cerrno>

#include "device/terminal_undo.h"

namespace torvin {

void writeUndoBytes(int fd, const char* bytes, std::size_t length) noexcept {
  const int savedErrno = errno;  // a handler must not disturb the code it interrupted
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  errno = savedErrno;
}

}  // namespace torvin

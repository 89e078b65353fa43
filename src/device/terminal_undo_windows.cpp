// Writing the bytes that turn off what the program turned on, on the way out (Windows).
#include <io.h>

#include <cerrno>

#include "device/terminal_undo.h"

namespace torvin {

void writeUndoBytes(int fd, const char* bytes, std::size_t length) noexcept {
  const int savedErrno = errno;
  while (length > 0) {
    const int written = _write(fd, bytes, static_cast<unsigned>(length));
    if (written <= 0) break;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  errno = savedErrno;
}

}  // namespace torvin

// The terminal's size as the system reports it (POSIX).
#include <sys/ioctl.h>

#include "terminal/terminal_size.h"

namespace torvin {

std::optional<TerminalSize> terminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return std::nullopt;
  }
  return TerminalSize{size.ws_col, size.ws_row};
}

}  // namespace torvin

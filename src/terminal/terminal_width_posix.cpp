// The terminal's width in columns, for wrapping the line being typed (POSIX).
#include "terminal/terminal_width.h"

#include <sys/ioctl.h>

namespace torvin {

int terminalWidth(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

}  // namespace torvin

// The line left for the user once the console is closed, where it can still be read (POSIX).
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "device/closing_notice.h"

namespace torvin {
namespace {

// Whether fd takes a write now without stopping the process or waiting. A terminal that hung
// up refuses queries; a pipe or a file is no terminal and has no foreground.
bool takesTextNow(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) == 0) {
    const pid_t foreground = tcgetpgrp(fd);
    const bool inBackground = foreground >= 0 && foreground != getpgrp();
    if (inBackground && (settings.c_lflag & TOSTOP) != 0) return false;
  } else if (errno != ENOTTY) {
    return false;
  }
  pollfd output{fd, POLLOUT, 0};
  return poll(&output, 1, 0) == 1 && output.revents == POLLOUT;
}

}  // namespace

void printClosingNotice(std::string_view text) {
  if (!takesTextNow(STDERR_FILENO)) return;
  while (!text.empty()) {
    const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace torvin

// The line left for the user once the console is closed, where it can still be read (Windows).
#include <csignal>
#include <cstdio>

#include "device/closing_notice.h"
#include "device/console_host_windows.h"

namespace torvin {

// A closed window, a logoff or a shutdown leaves no one to read it.
void printClosingNotice(std::string_view text) {
  if (ConsoleHost::terminationSignal() == SIGTERM) return;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace torvin

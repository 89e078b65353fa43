// The line left for the user once the console is closed, where it can still be read (web).
#include <cstdio>

#include "device/closing_notice.h"
#include "device/page_pty_web.h"

namespace torvin {

// A closing tab leaves no one to read it.
void printClosingNotice(std::string_view text) {
  if (torvin_pty_hung_up() != 0) return;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace torvin

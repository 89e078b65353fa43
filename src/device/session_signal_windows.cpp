// How a session ended by Ctrl+C, Ctrl+Break or a closed window is seen, and ended, once the
// console is put back (Windows).
#include "device/console_host_windows.h"
#include "device/session_signal.h"

namespace torvin {

int sessionEndingSignal() {
  return ConsoleHost::terminationSignal();
}

void endBySessionSignal(int) {
  ConsoleHost::endTerminated();
}

}  // namespace torvin

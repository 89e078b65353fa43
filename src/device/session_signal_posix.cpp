// How a session ended by a signal is seen, and ended, once the terminal is put back (POSIX).
#include "device/session_signal.h"
#include "device/terminal_mode_posix.h"

namespace torvin {

int sessionEndingSignal() {
  return TerminalMode::endingSignal();
}

void endBySessionSignal(int signal) {
  TerminalMode::endBySignal(signal);
}

}  // namespace torvin

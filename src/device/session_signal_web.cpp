// A session in a web page ends by Exit or by the tab closing, never by a signal (web).
#include "device/session_signal.h"

namespace torvin {

int sessionEndingSignal() {
  return 0;
}

// The program returns to the page, which says that the game has ended.
void endBySessionSignal(int) {}

}  // namespace torvin

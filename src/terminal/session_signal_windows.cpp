// A console session on Windows ends by its input or its window, never by a signal (Windows).
#include "terminal/session_signal.h"

namespace torvin {

int sessionEndingSignal() {
  return 0;
}

bool sessionHungUp() {
  return false;
}

void endBySessionSignal(int) {}

}  // namespace torvin

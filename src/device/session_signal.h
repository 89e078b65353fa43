// How a session ended by a signal is seen, and ended, once the terminal is put back.
#pragma once

namespace torvin {

// The signal that ended the session or has arrived since it was closed, else 0
// (always 0 where the system has no such signals).
int sessionEndingSignal();

// Ends the process by the signal's default action, so the caller sees why.
void endBySessionSignal(int signal);

}  // namespace torvin

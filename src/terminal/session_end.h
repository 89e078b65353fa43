// Thrown from a key or line read when the session must end: the input closed or a signal came.
#pragma once

namespace torvin {

// Unwinds every menu loop and flow up to the entry point, which restores the
// terminal and ends; no loop ever sees a dead input.
struct SessionEnded {
  int signal = 0;  // 0 when the input reached its end, else SIGINT, SIGTERM, SIGHUP, SIGQUIT or
                   // SIGPIPE (the output closed)
};

}  // namespace torvin

// Raw mode and signals: the only place that changes the terminal's settings.
#pragma once

#include <termios.h>

namespace torvin {

// While alive, the terminal is in raw mode between line reads and the signals that
// end or suspend the program are caught; its destructor puts everything back.
// Handlers only record the signal; the key reader acts on it.
class TerminalMode {
 public:
  explicit TerminalMode(int fd);
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  void enterRaw();
  void restore();  // the settings found at start, for line editing and on the way out

  // SIGINT, SIGTERM or SIGHUP once one has arrived, else 0.
  static int terminationSignal();
  // Whether Ctrl+Z was pressed since the last call.
  static bool takeSuspendRequest();
  // Whether the terminal changed its size since the last call.
  static bool takeResize();
  // Stops the process as the shell expects, with the terminal as it was found;
  // returns once it is continued, in raw mode again if it was.
  void suspendProcess();
  // Stops the process and returns once it is continued; the caller sees to the terminal.
  static void stopProcess();

 private:
  int fd_;
  termios original_{};
  bool raw_ = false;
};

}  // namespace torvin

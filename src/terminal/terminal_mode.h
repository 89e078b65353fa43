// Raw mode and signals: the only place that changes the terminal's settings.
#pragma once

#include <memory>

namespace torvin {

// While alive, the signals that end or suspend the program are caught, and raw mode can
// be entered; the destructor puts the settings found and the signals' actions back.
// Handlers of the signals that end the program only record the signal; the key reader
// acts on it. A fatal signal (SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL) cannot wait for
// that: its handler puts the settings back and writes the undo sequences (terminal_undo.h)
// at once, then lets the signal's default action end the process.
class TerminalMode {
 public:
  TerminalMode(int inputFd, int outputFd);
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  void enterRaw();
  void restore();  // the settings found at start, for line editing and on the way out

  // SIGINT, SIGTERM, SIGHUP or SIGQUIT once one has arrived, else 0.
  static int terminationSignal();
  // After the destructor, which holds these signals back so that what must still be done
  // before the end is not cut short: the one that ended the session or has arrived since
  // (a hang-up can be seen as the end of input before its SIGHUP comes), else 0.
  static int endingSignal();
  // Ends the process by the signal's default action, as if it had not been caught:
  // the caller's exit status and core dump are the signal's own.
  static void endBySignal(int signal);
  // Whether Ctrl+Z was pressed since the last call.
  static bool takeSuspendRequest();
  // Whether the terminal changed its size since the last call.
  static bool takeResize();
  // Stops the process and returns once it is continued; the caller sees to the terminal.
  static void stopProcess();

 private:
  struct Settings;  // the terminal's settings in the system's own form

  int fd_;
  int outputFd_;
  std::unique_ptr<Settings> original_;  // as found at the start
};

}  // namespace torvin

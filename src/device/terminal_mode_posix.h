// Raw mode and signals: the only place that changes the terminal's settings.
#pragma once

#include <memory>

namespace torvin {

// While alive, the signals that end the program are caught, whatever the input and output
// are, so a changed maze is kept whichever way the program is ended. On a terminal the
// signals that suspend it and report a resize are caught too, and raw mode can be entered;
// the destructor puts the signals' actions back, and the settings found unless the process is
// in the background of the terminal by then.
// Handlers of the signals that end the program only record the signal; the key reader
// acts on it. A fatal signal (SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL) cannot wait for
// that: its handler puts the settings back and writes the undo sequences (terminal_undo.h)
// at once, unless the process is in the background, then lets the signal's default action
// end the process.
// SIGPIPE and SIGXFSZ are ignored from the constructor on, also after the destructor: a write
// to a closed output or past the file-size limit fails with its reason instead. On a terminal,
// SIGTTOU takes its default action while the object lives, whatever the parent made of it, so
// that the program never changes the terminal from the background; and a continue is noted,
// so that a program stopped by another than itself puts its terminal right once it is back.
class TerminalMode {
 public:
  // Without a terminal only the ending signals are caught.
  TerminalMode(int inputFd, int outputFd, bool terminal);
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  void enterRaw();
  void restore();  // the settings found at start, for line editing and on the way out

  // SIGINT, SIGTERM, SIGHUP or SIGQUIT once one has arrived, or SIGPIPE once the output
  // was found closed, else 0.
  static int terminationSignal();
  // A write found the output closed: the session ends as a hang-up ends it, and the program
  // then as SIGPIPE would have ended it (SIGPIPE itself is ignored so that this can happen).
  static void noteOutputClosed();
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
  // Whether the process was continued since the last call, by another than suspend() (after
  // SIGSTOP, say), and has the foreground of its terminal now: the caller puts raw mode back
  // and draws again. A continue in the background is dropped: the terminal is the shell's, and
  // the continue that brings the process to the foreground comes after it.
  bool takeForegroundContinue() const;
  // Stops the process and returns 0 once it is continued in the foreground of its terminal,
  // or the signal that ends the program if one came first. The caller sees to the settings.
  int suspend() const;
  // The way out begins: whether the terminal is still the program's to write to and put back,
  // which it is not while the process is in the background of it. From here on nothing done
  // to the terminal stops the process (SIGTTOU is held), and the destructor leaves a terminal
  // that is not the program's as it is.
  bool beginClosing();

 private:
  struct Settings;  // the terminal's settings in the system's own form

  int fd_;
  int outputFd_;
  bool terminal_;
  std::unique_ptr<Settings> original_;  // as found at the start
  bool closing_ = false;
  bool ownsTerminal_ = true;           // at the way out: the process was not in the background
  bool stopForOutputWasHeld_ = false;  // SIGTTOU held as found, and held again on the way out
};

}  // namespace torvin

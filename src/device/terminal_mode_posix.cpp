// Raw mode and signals: the only place that changes the terminal's settings.
#include "device/terminal_mode_posix.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "device/terminal_undo.h"

namespace torvin {
namespace {

volatile std::sig_atomic_t gTerminationSignal = 0;
volatile std::sig_atomic_t gSuspendRequested = 0;
volatile std::sig_atomic_t gResized = 0;
volatile std::sig_atomic_t gContinued = 0;

constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// What the fatal-signal handler needs, copied where it can read them without a lock.
termios gOriginalSettings{};
volatile std::sig_atomic_t gTerminalFd = -1;
volatile std::sig_atomic_t gOutputFd = -1;

// The actions found for the fatal and the ending signals, put back on the way out (a
// sanitizer's or a fuzzer's, say).
struct sigaction gPreviousFatal[std::size(kFatalSignals)];
struct sigaction gPreviousEnding[std::size(kTerminationSignals)];
struct sigaction gPreviousStopForOutput;  // SIGTTOU's

// Room to run the fatal-signal handler when the fault is a stack overflow.
alignas(16) char gAlternateStack[64 * 1024];

void recordSignal(int signal) {
  if (signal == SIGTSTP) {
    gSuspendRequested = 1;
  } else if (signal == SIGWINCH) {
    gResized = 1;
  } else if (signal == SIGCONT) {
    gContinued = 1;
  } else {
    gTerminationSignal = signal;
  }
}

// Whether another process group has the terminal: the process is in its background. A
// terminal that is not the process's own (no job control) or that has gone is no one else's.
// Async-signal-safe.
bool inBackgroundOf(int fd) {
  const pid_t foreground = tcgetpgrp(fd);
  return foreground >= 0 && foreground != getpgrp();
}

// Only async-signal-safe calls: the process may be anywhere, its heap or stack broken. The
// default action then ends it, so the status and any core dump are the signal's own.
void restoreAndDie(int signal) {
  if (gTerminalFd >= 0 && !inBackgroundOf(gTerminalFd)) {
    writeTerminalUndo(gOutputFd);
    tcsetattr(gTerminalFd, TCSANOW, &gOriginalSettings);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);  // blocked until the handler returns; a fault recurs at once anyway
}

void useAlternateStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours{};
  ours.ss_sp = gAlternateStack;
  ours.ss_size = sizeof gAlternateStack;
  sigaltstack(&ours, nullptr);
}

void installFatal(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = restoreAndDie;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK;
  sigaction(signal, &action, &previous);
}

// Without SA_RESTART a blocking read returns EINTR, so the reader sees the signal
// at once instead of after the next key.
void install(int signal, void (*handler)(int), struct sigaction* previous = nullptr,
             int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, previous);
}

// Blocks or unblocks the signals that end the program.
void changeHeld(int how) {
  sigset_t held;
  sigemptyset(&held);
  for (int signal : kTerminationSignals)
    sigaddset(&held, signal);
  sigprocmask(how, &held, nullptr);
}

// A process continued in the background (bg) waits until it is in the foreground again,
// stopped as the shell expects of one that needs its terminal: setting the terminal's own
// settings again changes nothing, but from the background the system first stops the process
// (SIGTTOU). A signal that ends the program ends the wait, as its handler interrupts the call;
// that signal, else 0.
int awaitForeground(int fd) {
  termios current{};
  if (tcgetattr(fd, &current) != 0) return gTerminationSignal;
  while (gTerminationSignal == 0) {
    if (tcsetattr(fd, TCSANOW, &current) == 0 || errno != EINTR) return 0;
  }
  return gTerminationSignal;
}

// A change of the settings that the system stopped the process for (SIGTTOU, from the
// background) is made once the process is continued in the foreground; only a signal that ends
// the program gives it up.
void setSettings(int fd, int when, const termios& settings) {
  while (tcsetattr(fd, when, &settings) != 0 && errno == EINTR && gTerminationSignal == 0) {
  }
}

// Holds SIGTTOU (hold) or lets it go again; whether it was held before.
bool holdStopForOutput(bool hold) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTTOU);
  sigset_t previous;
  sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &stop, &previous);
  return sigismember(&previous, SIGTTOU) == 1;
}

}  // namespace

struct TerminalMode::Settings {
  termios values{};
};

TerminalMode::TerminalMode(int inputFd, int outputFd, bool terminal)
    : fd_(inputFd),
      outputFd_(outputFd),
      terminal_(terminal),
      original_(std::make_unique<Settings>()) {
  // A write to a closed pipe or a gone terminal, or one past the file-size limit, then fails
  // instead of killing the process: a save or a kept maze reports it and tries elsewhere.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  for (std::size_t at = 0; at < std::size(kTerminationSignals); ++at)
    install(kTerminationSignals[at], recordSignal, &gPreviousEnding[at]);
  changeHeld(SIG_UNBLOCK);  // held by an earlier console of this process, or by the parent
  if (!terminal_) return;
  tcgetattr(fd_, &original_->values);
  gOriginalSettings = original_->values;
  // A parent that ignores SIGTTOU (or holds it back) would let the program change the settings
  // and draw from the background, over the shell's screen: with its default action, the
  // system stops the program instead until it is in the foreground.
  install(SIGTTOU, SIG_DFL, &gPreviousStopForOutput);
  stopForOutputWasHeld_ = holdStopForOutput(false);
  gOutputFd = outputFd_;
  gTerminalFd = fd_;
  useAlternateStack();
  for (std::size_t at = 0; at < std::size(kFatalSignals); ++at)
    installFatal(kFatalSignals[at], gPreviousFatal[at]);
  install(SIGTSTP, recordSignal);
  install(SIGWINCH, recordSignal);
  // With SA_RESTART: a stop in the middle of a call (for the terminal's output, say) goes on
  // with the call once continued. The wait for input sees it all the same, since a wait
  // is never restarted.
  install(SIGCONT, recordSignal, nullptr, SA_RESTART);
}

TerminalMode::~TerminalMode() {
  if (terminal_) {
    if (beginClosing()) {
      writeAndClearTerminalUndo(outputFd_);
      restore();
    } else {
      forgetTerminalUndo();
    }
    gTerminalFd = -1;
    for (std::size_t at = 0; at < std::size(kFatalSignals); ++at)
      sigaction(kFatalSignals[at], &gPreviousFatal[at], nullptr);
    install(SIGTSTP, SIG_DFL);
    install(SIGWINCH, SIG_DFL);
    install(SIGCONT, SIG_DFL);
    sigaction(SIGTTOU, &gPreviousStopForOutput, nullptr);
    holdStopForOutput(stopForOutputWasHeld_);
  }
  // The program has still to finish (say where an unsaved maze went), and a hang-up may send
  // its signals late and more than once: from here on they wait; see endingSignal.
  changeHeld(SIG_BLOCK);
  for (std::size_t at = 0; at < std::size(kTerminationSignals); ++at)
    sigaction(kTerminationSignals[at], &gPreviousEnding[at], nullptr);
}

void TerminalMode::enterRaw() {
  if (!terminal_) return;
  termios raw = original_->values;
  // Byte by byte, no echo, Enter as 13; ISIG stays so Ctrl+C and Ctrl+Z still work,
  // and output processing stays so a line break starts the next line.
  raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | BRKINT);
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  setSettings(fd_, TCSADRAIN, raw);
}

void TerminalMode::restore() {
  if (!terminal_) return;
  setSettings(fd_, TCSADRAIN, original_->values);
}

int TerminalMode::endingSignal() {
  if (gTerminationSignal != 0) return gTerminationSignal;
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  for (int signal : kTerminationSignals) {
    if (sigismember(&pending, signal) == 1) return signal;
  }
  return 0;
}

void TerminalMode::endBySignal(int signal) {
  install(signal, SIG_DFL);
  raise(signal);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);  // delivered here if it was held
}

int TerminalMode::terminationSignal() {
  return gTerminationSignal;
}

void TerminalMode::noteOutputClosed() {
  if (gTerminationSignal == 0) gTerminationSignal = SIGPIPE;
}

bool TerminalMode::takeSuspendRequest() {
  if (gSuspendRequested == 0) return false;
  gSuspendRequested = 0;
  return true;
}

bool TerminalMode::takeResize() {
  if (gResized == 0) return false;
  gResized = 0;
  return true;
}

bool TerminalMode::takeForegroundContinue() const {
  if (!terminal_ || gContinued == 0) return false;
  gContinued = 0;
  return !inBackgroundOf(fd_);
}

int TerminalMode::suspend() const {
  install(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // stops here until the shell continues the process
  install(SIGTSTP, recordSignal);
  const int endingSignal = terminal_ ? awaitForeground(fd_) : gTerminationSignal;
  gContinued = 0;  // the continue that ended this stop: the caller puts the terminal back
  return endingSignal;
}

bool TerminalMode::beginClosing() {
  if (!terminal_ || closing_) return ownsTerminal_;
  closing_ = true;
  holdStopForOutput(true);
  ownsTerminal_ = !inBackgroundOf(fd_);
  return ownsTerminal_;
}

}  // namespace torvin

// Raw mode and signals: the only place that changes the terminal's settings.
#include "console/terminal_mode.h"

#include <unistd.h>
#include <csignal>

namespace torvin {
namespace {

volatile std::sig_atomic_t gTerminationSignal = 0;
volatile std::sig_atomic_t gSuspendRequested = 0;
volatile std::sig_atomic_t gResized = 0;

constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

void recordSignal(int signal) {
  if (signal == SIGTSTP) {
    gSuspendRequested = 1;
  } else if (signal == SIGWINCH) {
    gResized = 1;
  } else {
    gTerminationSignal = signal;
  }
}

// Without SA_RESTART a blocking read returns EINTR, so the reader sees the signal
// at once instead of after the next key.
void install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signal, &action, nullptr);
}

}  // namespace

TerminalMode::TerminalMode(int fd) : fd_(fd) {
  tcgetattr(fd_, &original_);
  for (int signal : kTerminationSignals)
    install(signal, recordSignal);
  install(SIGTSTP, recordSignal);
  install(SIGWINCH, recordSignal);
  enterRaw();
}

TerminalMode::~TerminalMode() {
  restore();
  for (int signal : kTerminationSignals)
    install(signal, SIG_DFL);
  install(SIGTSTP, SIG_DFL);
  install(SIGWINCH, SIG_DFL);
}

void TerminalMode::enterRaw() {
  termios raw = original_;
  // Byte by byte, no echo, Enter as 13; ISIG stays so Ctrl+C and Ctrl+Z still work,
  // and output processing stays so a line break starts the next line.
  raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | BRKINT);
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(fd_, TCSADRAIN, &raw);
  raw_ = true;
}

void TerminalMode::restore() {
  tcsetattr(fd_, TCSADRAIN, &original_);
  raw_ = false;
}

int TerminalMode::terminationSignal() {
  return gTerminationSignal;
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

void TerminalMode::suspendProcess() {
  bool wasRaw = raw_;
  restore();
  stopProcess();
  if (wasRaw) enterRaw();
}

void TerminalMode::stopProcess() {
  install(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // stops here until the shell continues the process
  install(SIGTSTP, recordSignal);
}

}  // namespace torvin

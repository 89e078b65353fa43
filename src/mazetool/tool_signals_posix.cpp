// The tool's signals on POSIX systems: the file-size signal ignored, and a handler for the
// ending signals that does no more than remove the temporary file and end the tool.
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>

#include <unistd.h>

#include "files/temporary_file_watch.h"
#include "mazetool/tool_signals.h"

namespace torvin {

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The path the handler removes, copied here while the ending signals are held back: the
// handler itself only reads it.
char gTemporaryPath[PATH_MAX + 1];
volatile sig_atomic_t gHaveTemporary = 0;

sigset_t gEndingSet;
sigset_t gMaskBeforeStep;

extern "C" void removeTemporaryAndEnd(int signal) {
  if (gHaveTemporary != 0) unlink(gTemporaryPath);
  // The default action, raised again: the tool ends with the status this signal gives. The
  // signal is held back while its handler runs, so it arrives as the handler returns.
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void holdEndingSignals() {
  sigprocmask(SIG_BLOCK, &gEndingSet, &gMaskBeforeStep);
}

void noteTemporaryAndRelease(const char* temporaryPath) {
  const std::size_t length = temporaryPath == nullptr ? 0 : std::strlen(temporaryPath);
  // A path too long for the buffer is one no file can have: the system refuses it.
  gHaveTemporary = length > 0 && length < sizeof gTemporaryPath ? 1 : 0;
  if (gHaveTemporary != 0) std::memcpy(gTemporaryPath, temporaryPath, length + 1);
  sigprocmask(SIG_SETMASK, &gMaskBeforeStep, nullptr);
}

const TemporaryFileWatch kWatch{holdEndingSignals, noteTemporaryAndRelease};

bool isIgnored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void meetEndingSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  sigemptyset(&gEndingSet);
  for (const int signal : kEndingSignals)
    sigaddset(&gEndingSet, signal);
  watchTemporaryFiles(&kWatch);
  struct sigaction action {};
  action.sa_handler = removeTemporaryAndEnd;
  action.sa_mask = gEndingSet;  // one ending signal at a time
  action.sa_flags = SA_RESTART;
  for (const int signal : kEndingSignals) {
    if (!isIgnored(signal)) sigaction(signal, &action, nullptr);
  }
}

}  // namespace torvin

// The console's side on POSIX systems: a terminal in raw mode, its signals, byte input and output.
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include "terminal/console.h"
#include "terminal/console_sequences.h"
#include "terminal/session_end.h"
#include "terminal/terminal_mode.h"
#include "terminal/terminal_undo.h"
#include "text/glyphs.h"

namespace torvin {

struct Console::Device {
  Device(int inputFd, int outputFd) : mode(inputFd, outputFd) {}
  TerminalMode mode;
};

namespace {

constexpr int kProbeWaitMs = 200;

Rendition renditionForLocale() {
  std::string codeset;
  for (const char* c = nl_langinfo(CODESET); *c != '\0'; ++c) {
    if (*c != '-' && *c != '_') codeset.push_back(static_cast<char>(std::toupper(*c)));
  }
  bool korean = codeset == "EUCKR" || codeset == "CP949" || codeset == "UHC";
  return korean ? Rendition::Cp949 : Rendition::Utf8Narrow;
}

}  // namespace

Console::Console(int inputFd, int outputFd, Rendition rendition)
    : inputFd_(inputFd), outputFd_(outputFd), rendition_(rendition) {
  if (isatty(inputFd_) && isatty(outputFd_)) {
    std::signal(SIGPIPE, SIG_IGN);
    device_ = std::make_unique<Device>(inputFd_, outputFd_);
  }
}

Console::~Console() {
  writeAll(pending_);
  pending_.clear();
  if (reportingMouse_) sendMouseMode(false);
}

std::unique_ptr<Console> Console::openStandard() {
  return open(STDIN_FILENO, STDOUT_FILENO, renditionForLocale());
}

std::unique_ptr<Console> Console::open(int inputFd, int outputFd, Rendition forLocale) {
  auto console = std::make_unique<Console>(inputFd, outputFd, forLocale);
  if (console->device_) console->probeGlyphWidth();
  return console;
}

bool Console::writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = write(outputFd_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

void Console::checkSignals() {
  if (!device_) return;
  if (int signal = TerminalMode::terminationSignal(); signal != 0) throw SessionEnded{signal};
  if (TerminalMode::takeSuspendRequest()) suspend();
  if (TerminalMode::takeResize()) redrawScreen();
}

void Console::suspend() {
  if (reportingMouse_) sendMouseMode(false);
  if (redrawLine_) {  // the shell gets its terminal as it was
    clearTerminalUndo(TerminalUndoSlot::BracketedPaste);
    writeAll(kBracketedPasteOff);
  }
  clock_.leaveOut([this] { device_->mode.suspendProcess(); });
  if (reportingMouse_) sendMouseMode(true);
  redrawScreen();
}

bool Console::readByte(unsigned char& byte, bool checkSize) {
  for (;;) {
    checkSignals();
    const bool fits = !checkSize || screenFits();
    ssize_t count = read(inputFd_, &byte, 1);
    if (count == 1 && !fits) continue;  // typed at the size notice: dropped
    if (count == 1) return true;
    if (count < 0 && errno == EINTR) continue;
    // A terminal that hangs up ends the input and sends SIGHUP at once: the signal,
    // if it came, says how the session ended.
    checkSignals();
    return false;  // end of input, or an input that can no longer be read
  }
}

bool Console::feedInput() {
  unsigned char byte = 0;
  if (!readByte(byte)) return false;
  decoder_.feed(byte);
  return true;
}

bool Console::waitForInput(int milliseconds) {
  pollfd input{inputFd_, POLLIN, 0};
  for (;;) {
    int ready = poll(&input, 1, milliseconds);
    if (ready < 0 && errno == EINTR) {
      checkSignals();
      continue;
    }
    return ready > 0;
  }
}

// Draws a box line glyph in the locale's encoding and asks where the cursor went.
void Console::probeGlyphWidth() {
  const bool codePage949 = usesCodePage949(rendition_);
  const std::string line = renderText("─", codePage949 ? Rendition::Cp949 : Rendition::Utf8Wide);
  // Row 2, not row 1: a report of row 1 would read like the F3 key.
  writeAll("\x1b[H\x1b[2J\r\n" + line + "\x1b[6n");
  std::string reply;
  std::optional<int> column;
  while (!column && waitForInput(kProbeWaitMs)) {
    unsigned char byte = 0;
    if (!readByte(byte, false)) break;  // the answer counts whatever the size
    reply.push_back(static_cast<char>(byte));
    std::size_t start = reply.rfind("\x1b[");
    int row = 0;
    int col = 0;
    char end = 0;
    if (byte == 'R' && start != std::string::npos &&
        std::sscanf(reply.c_str() + start, "\x1b[%d;%d%c", &row, &col, &end) == 3 && end == 'R') {
      column = col;
      reply.erase(start);
    }
  }
  for (char c : reply)
    decoder_.feed(static_cast<unsigned char>(c));  // keys typed meanwhile
  // Without an answer, code page 949 keeps its exact codes and UTF-8 gets the padding.
  if (codePage949) {
    rendition_ = column == 2 ? Rendition::Cp949Narrow : Rendition::Cp949;
  } else {
    rendition_ = column == 3 ? Rendition::Utf8Wide : Rendition::Utf8Narrow;
  }
  writeAll(kClearAndHome);
}

}  // namespace torvin

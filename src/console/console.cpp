// The terminal as the rest of the program sees it: frames out, keys and typed lines in.
#include "console/console.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "console/character_width.h"
#include "console/folder_listing.h"
#include "console/glyphs.h"
#include "console/home_folder.h"
#include "console/line_edit_state.h"
#include "console/line_limits.h"
#include "console/line_view.h"
#include "console/path_completion.h"
#include "console/session_end.h"
#include "console/terminal_mode.h"
#include "console/terminal_size.h"
#include "console/terminal_undo.h"
#include "console/terminal_width.h"

namespace torvin {
namespace {

constexpr std::string_view kClearAndHome = "\x1b[H\x1b[2J";
// Long enough for the rest of an escape sequence to arrive over a slow link,
// short enough that a lone Escape feels instant.
constexpr int kEscapeWaitMs = 35;
constexpr int kProbeWaitMs = 200;
// While a line is read, a paste arrives marked, so its line breaks do not end the line.
constexpr std::string_view kBracketedPasteOn = "\x1b[?2004h";
constexpr std::string_view kBracketedPasteOff = "\x1b[?2004l";

Rendition renditionForLocale() {
  std::string codeset;
  for (const char* c = nl_langinfo(CODESET); *c != '\0'; ++c) {
    if (*c != '-' && *c != '_') codeset.push_back(static_cast<char>(std::toupper(*c)));
  }
  bool korean = codeset == "EUCKR" || codeset == "CP949" || codeset == "UHC";
  return korean ? Rendition::Cp949 : Rendition::Utf8Narrow;
}

std::string expandHome(std::string path) {
  if (path == "~" || path.rfind("~/", 0) == 0) path.replace(0, 1, homeFolder());
  return path;
}

void remember(std::vector<std::string>& history, const std::string& line) {
  if (!line.empty() && (history.empty() || history.back() != line)) history.push_back(line);
}

struct OnScopeExit {
  std::function<void()> action;
  ~OnScopeExit() { action(); }
};

}  // namespace

Console::Console(int inputFd, int outputFd, Rendition rendition)
    : inputFd_(inputFd), outputFd_(outputFd), rendition_(rendition) {
  if (isatty(inputFd_) && isatty(outputFd_)) {
    std::signal(SIGPIPE, SIG_IGN);
    terminal_ = std::make_unique<TerminalMode>(inputFd_, outputFd_);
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
  if (console->terminal_) console->probeGlyphWidth();
  return console;
}

void Console::clearScreen() {
  pending_.assign(kClearAndHome);
  screen_.clear();
}

void Console::print(std::string_view text) {
  std::size_t before = pending_.size();
  appendRendered(pending_, text, rendition_);
  screen_.append(pending_, before, std::string::npos);
}

void Console::printf(const char* format, ...) {
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (length < 0) return;
  print(std::string_view(buffer, std::min<std::size_t>(length, sizeof buffer - 1)));
}

void Console::printRaw(std::string_view bytes) {
  pending_.append(bytes);
  screen_.append(bytes);
}

void Console::flush() {
  if (!screenFits()) pending_.clear();
  if (pending_.empty()) return;
  bool written = writeAll(pending_);
  pending_.clear();
  if (!written) throw SessionEnded{};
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
  if (!terminal_) return;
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
  clock_.leaveOut([this] { terminal_->suspendProcess(); });
  if (reportingMouse_) sendMouseMode(true);
  redrawScreen();
}

// Back from a suspension, or after a resize, the terminal may show anything.
void Console::redrawScreen() {
  showingSizeNotice_ = false;  // a notice still due is drawn afresh for the new size
  if (screenFits()) showScreen();
}

void Console::showScreen() {
  writeAll(std::string(kClearAndHome) + screen_);
  if (redrawLine_) redrawLine_();
}

// A terminal too small for the screens shows a notice in their place until it is
// large enough again, and then the screen that was due. A pipe or file is never checked.
bool Console::screenFits() {
  if (!terminal_) return true;
  const std::optional<TerminalSize> size = terminalSize(outputFd_);
  const bool fits = !size || holdsScreens(*size);
  if (fits != showingSizeNotice_) return fits;
  showingSizeNotice_ = !fits;
  pending_.clear();
  if (fits) {
    showScreen();
  } else {
    writeAll(std::string(kClearAndHome) + sizeNotice(*size));
  }
  return fits;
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

int Console::readKey() {
  for (;;) {
    int key = readAnyKey();
    if (key != KeyDecoder::kMouseInput) return key;
    decoder_.takeMouse();  // a report that arrived late, or from a stray sequence
  }
}

ConsoleInput Console::readInput() {
  int key = readAnyKey();
  if (key != KeyDecoder::kMouseInput) return ConsoleInput{key, std::nullopt};
  return ConsoleInput{0, decoder_.takeMouse()};
}

int Console::readAnyKey() {
  flush();
  waitForKeys(false);
  return decoder_.nextKey();
}

void Console::waitForKeys(bool forLine) {
  while (forLine ? !decoder_.hasLineKey() : !decoder_.hasKey()) {
    if (inputEnded_) throw SessionEnded{};
    if (decoder_.awaitingMore() && !waitForInput(kEscapeWaitMs)) {
      decoder_.expire();
      continue;
    }
    unsigned char byte = 0;
    if (readByte(byte)) {
      decoder_.feed(byte);
    } else {
      inputEnded_ = true;
      decoder_.expire();  // an Escape just before the end still counts
    }
  }
}

std::string Console::readLine(LineKind kind) {
  flush();
  std::string line = terminal_ ? readEditedLine(kind) : readPlainLine();
  return kind == LineKind::Path ? expandHome(line) : line;
}

// The line is edited in place after the prompt the screen shows, in raw mode;
// history and completion come with the kind of line.
std::string Console::readEditedLine(LineKind kind) {
  std::size_t lineStart = screen_.rfind('\n');
  std::string_view prompt(screen_);
  if (lineStart != std::string::npos) prompt.remove_prefix(lineStart + 1);
  std::vector<std::string>& history = kind == LineKind::Path ? pathHistory_ : nameHistory_;
  PathCompleter completer(listFolder, homeFolder());
  LineEditState state(rendition_, history, kind == LineKind::Path ? &completer : nullptr);
  LineView view(textColumns(prompt, rendition_), rendition_);

  redrawLine_ = [&] {
    writeAll(std::string(kBracketedPasteOn) +
             view.drawAfterPrompt(state.line(), state.cursor(), terminalWidth(outputFd_)));
    setTerminalUndo(TerminalUndoSlot::BracketedPaste, kBracketedPasteOff);
  };
  OnScopeExit stopEditing{[this] {
    redrawLine_ = nullptr;
    clearTerminalUndo(TerminalUndoSlot::BracketedPaste);
    writeAll(kBracketedPasteOff);
  }};
  send(kBracketedPasteOn);
  setTerminalUndo(TerminalUndoSlot::BracketedPaste, kBracketedPasteOff);
  for (;;) {
    waitForKeys(true);
    LineEditResult result = state.feed(decoder_.nextLineKey());
    if (result == LineEditResult::Accepted) break;
    if (result == LineEditResult::Bell) send("\a");
    // Keys already waiting (a paste, fast typing) are taken before the next redraw.
    if (!decoder_.hasLineKey() && !waitForInput(0)) {
      send(view.redraw(state.line(), state.cursor(), terminalWidth(outputFd_)));
    }
  }
  send(view.finish(state.line(), terminalWidth(outputFd_)));
  screen_ += LineView::shown(state.line(), rendition_) + "\n";
  remember(history, state.line());
  return state.line();
}

// Bytes already in the terminal's encoding that are not part of the screen.
void Console::send(std::string_view bytes) {
  pending_.append(bytes);
  flush();
}

// Without a terminal there is no editing: bytes up to a line feed or carriage
// return, keeping the first 255.
std::string Console::readPlainLine() {
  std::string line;
  auto take = [&line](unsigned char byte) {
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(byte));
  };
  while (decoder_.hasKey()) {
    int key = decoder_.nextKey();
    if (key == KeyDecoder::kMouseInput) {
      decoder_.takeMouse();
      continue;
    }
    if (key == '\r' || key == '\n') return line;
    take(static_cast<unsigned char>(key));
  }
  for (;;) {
    unsigned char byte = 0;
    if (inputEnded_ || !readByte(byte)) {
      inputEnded_ = true;
      if (line.empty()) throw SessionEnded{};
      return line;
    }
    if (byte == '\r' || byte == '\n') return line;
    take(byte);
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

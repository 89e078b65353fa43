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
#include <optional>

#include "console/glyphs.h"
#include "console/home_folder.h"
#include "console/line_editor.h"
#include "console/line_limits.h"
#include "console/session_end.h"
#include "console/terminal_mode.h"

namespace torvin {
namespace {

constexpr std::string_view kClearAndHome = "\x1b[H\x1b[2J";
// Long enough for the rest of an escape sequence to arrive over a slow link,
// short enough that a lone Escape feels instant.
constexpr int kEscapeWaitMs = 35;
constexpr int kProbeWaitMs = 200;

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

// Cuts an over-long line (one completed or yanked past the limit) on a character
// boundary, so a multi-byte character is never left half.
void limitLength(std::string& line) {
  if (line.size() <= kMaxLineLength) return;
  std::size_t cut = kMaxLineLength;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
    --cut;
  line.resize(cut);
}

}  // namespace

Console::Console(int inputFd, int outputFd, Rendition rendition)
    : inputFd_(inputFd), outputFd_(outputFd), rendition_(rendition) {
  if (isatty(inputFd_) && isatty(outputFd_)) {
    std::signal(SIGPIPE, SIG_IGN);
    terminal_ = std::make_unique<TerminalMode>(inputFd_);
  }
}

Console::~Console() {
  writeAll(pending_);
  pending_.clear();
}

std::unique_ptr<Console> Console::openStandard() {
  return open(STDIN_FILENO, STDOUT_FILENO, renditionForLocale());
}

std::unique_ptr<Console> Console::open(int inputFd, int outputFd, Rendition forLocale) {
  auto console = std::make_unique<Console>(inputFd, outputFd, forLocale);
  if (console->terminal_ && forLocale != Rendition::Cp949) console->probeGlyphWidth();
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
  clock_.leaveOut([this] { terminal_->suspendProcess(); });
  redrawScreen();
}

// Back from a suspension, or after a resize, the terminal may show anything.
void Console::redrawScreen() {
  writeAll(std::string(kClearAndHome) + screen_);
}

bool Console::readByte(unsigned char& byte) {
  for (;;) {
    checkSignals();
    ssize_t count = read(inputFd_, &byte, 1);
    if (count == 1) return true;
    if (count < 0 && errno == EINTR) continue;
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
  flush();
  while (!decoder_.hasKey()) {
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
  return decoder_.nextKey();
}

std::string Console::readLine(LineKind kind) {
  flush();
  std::string line = terminal_ ? readEditedLine(kind) : readPlainLine();
  limitLength(line);
  return kind == LineKind::Path ? expandHome(line) : line;
}

std::string Console::readEditedLine(LineKind kind) {
  std::size_t lineStart = screen_.rfind('\n');
  std::string shownPrompt =
      lineStart == std::string::npos ? screen_ : screen_.substr(lineStart + 1);
  terminal_->restore();
  std::optional<std::string> line = editLine(inputFd_, outputFd_, shownPrompt, kind);
  terminal_->enterRaw();
  if (!line) throw SessionEnded{TerminalMode::terminationSignal()};
  screen_ += *line + "\n";
  return *line;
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

void Console::probeGlyphWidth() {
  // Row 2, not row 1: a report of row 1 would read like the F3 key.
  writeAll("\x1b[H\x1b[2J\r\n─\x1b[6n");
  std::string reply;
  std::optional<int> column;
  while (!column && waitForInput(kProbeWaitMs)) {
    unsigned char byte = 0;
    if (!readByte(byte)) break;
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
  rendition_ = column == 3 ? Rendition::Utf8Wide : Rendition::Utf8Narrow;
  writeAll(kClearAndHome);
}

}  // namespace torvin

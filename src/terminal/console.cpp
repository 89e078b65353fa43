// The terminal as the rest of the program sees it: frames out, keys and typed lines in.
#include "terminal/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "files/folder_listing.h"
#include "files/home_folder.h"
#include "lineedit/line_edit_state.h"
#include "lineedit/line_limits.h"
#include "lineedit/line_view.h"
#include "lineedit/path_completion.h"
#include "terminal/console_sequences.h"
#include "terminal/session_end.h"
#include "terminal/terminal_size.h"
#include "terminal/terminal_undo.h"
#include "terminal/terminal_width.h"
#include "text/character_width.h"
#include "text/glyphs.h"

namespace torvin {
namespace {

// Long enough for the rest of an escape sequence to arrive over a slow link,
// short enough that a lone Escape feels instant.
constexpr int kEscapeWaitMs = 35;

void remember(std::vector<std::string>& history, const std::string& line) {
  if (!line.empty() && (history.empty() || history.back() != line)) history.push_back(line);
}

struct OnScopeExit {
  std::function<void()> action;
  ~OnScopeExit() { action(); }
};

}  // namespace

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
  if (!device_) return true;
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
    if (!feedInput()) {
      inputEnded_ = true;
      decoder_.expire();  // an Escape just before the end still counts
    }
  }
}

std::string Console::readLine(LineKind kind) {
  flush();
  std::string line = device_ ? readEditedLine(kind) : readPlainLine();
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

}  // namespace torvin

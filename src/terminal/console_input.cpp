// The terminal as the rest of the program sees it: keys and typed lines in.
#include "terminal/console.h"

#include <chrono>
#include <functional>
#include <utility>

#include "device/terminal_device.h"
#include "device/terminal_undo.h"
#include "lineedit/line_edit_state.h"
#include "lineedit/line_limits.h"
#include "lineedit/line_view.h"
#include "terminal/console_sequences.h"
#include "terminal/cursor_report.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

// Long enough for the rest of an escape sequence to arrive over a slow link,
// short enough that a lone Escape feels instant.
constexpr int kEscapeWaitMs = 35;
// How long a terminal has to answer the glyph width probe.
constexpr std::chrono::milliseconds kProbeWait{200};

void remember(std::vector<std::string>& history, const std::string& line) {
  if (!line.empty() && (history.empty() || history.back() != line)) history.push_back(line);
}

// The file prompts take share codes and links as well as paths.
std::size_t longestLine(LineKind kind) {
  return kind == LineKind::Path ? kMaxCodeLineLength : kMaxLineLength;
}

struct OnScopeExit {
  std::function<void()> action;
  ~OnScopeExit() { action(); }
};

}  // namespace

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
  for (;;) {
    waitForKeys(false);
    const int key = decoder_.nextKey();
    if (!isLineFeedOfCrLf(key)) return key;
  }
}

void Console::waitForKeys(bool forLine) {
  while (forLine ? !decoder_.hasLineKey() : !decoder_.hasKey()) {
    if (inputEnded_) throw SessionEnded{};
    unsigned char byte = 0;
    if (takeByte(byte)) {
      decoder_.feed(byte);
    } else if (deviceEnded_) {
      inputEnded_ = true;
      decoder_.expire();  // an Escape just before the end still counts
    } else if (decoder_.awaitingMore()) {
      if (!awaitInput(kEscapeWaitMs)) decoder_.expire();
    } else {
      readDevice(-1);
    }
  }
}

std::string Console::readLine(LineKind kind, const LineCompleter& complete) {
  flush();
  if (terminal_) return readEditedLine(kind, complete);
  return typesKeys_ ? readUndrawnLine(kind, complete) : readPlainLine(longestLine(kind));
}

// The line is edited in place after the prompt the screen shows, in raw mode;
// the history comes with the kind of line.
std::string Console::readEditedLine(LineKind kind, const LineCompleter& complete) {
  const int promptColumns = drawing_ ? drawing_().endColumn : 0;
  std::vector<std::string>& history = kind == LineKind::Path ? pathHistory_ : nameHistory_;
  LineEditState state(rendition_, history, complete, longestLine(kind));
  LineView view(promptColumns, rendition_);

  redrawLine_ = [&](int promptEnd) {
    view = LineView(promptEnd, rendition_);
    writeAll(std::string(kBracketedPasteOn) +
             view.drawAfterPrompt(state.line(), state.cursor(), terminalWidth()));
    setTerminalUndo(TerminalUndoSlot::BracketedPaste, kBracketedPasteOff);
  };
  // The device hears while Tab completes, so that where Tab has another use (a page's focus)
  // it keeps that use everywhere else.
  const bool completes = static_cast<bool>(complete);
  if (completes) device_->tabCompletes(true);
  OnScopeExit stopEditing{[this, completes] {
    if (completes) device_->tabCompletes(false);
    redrawLine_ = nullptr;
    clearTerminalUndo(TerminalUndoSlot::BracketedPaste);
    writeAll(kBracketedPasteOff);
  }};
  send(kBracketedPasteOn);
  setTerminalUndo(TerminalUndoSlot::BracketedPaste, kBracketedPasteOff);
  for (;;) {
    waitForKeys(true);
    const InputKey key = decoder_.nextLineKey();
    if (isLineFeedOfCrLf(key.kind == KeyKind::Byte ? key.code : -1)) continue;
    LineEditResult result = state.feed(key);
    if (result == LineEditResult::Accepted) {
      lineEndedAtCr_ = key == InputKey{KeyKind::Byte, '\r'};
      break;
    }
    if (result == LineEditResult::Bell) send("\a");
    // Keys already waiting (a paste, fast typing) are taken before the next redraw.
    if (!decoder_.hasLineKey() && !awaitInput(0)) {
      send(view.redraw(state.line(), state.cursor(), terminalWidth()));
    }
  }
  send(view.finish(state.line(), terminalWidth()));
  atLineStart_ = true;
  remember(history, state.line());
  return state.line();
}

std::string Console::echoOf(std::string_view line) const {
  return terminal_ ? LineView::shown(line, rendition_) + "\n" : std::string();
}

// Keys typed at a terminal whose screens go to a file or a pipe: edited as they would be on
// screen (Backspace takes back a character, not a byte 127 into the line), with nothing drawn.
std::string Console::readUndrawnLine(LineKind kind, const LineCompleter& complete) {
  std::vector<std::string>& history = kind == LineKind::Path ? pathHistory_ : nameHistory_;
  LineEditState state(rendition_, history, complete, longestLine(kind));
  for (;;) {
    waitForKeys(true);
    const InputKey key = decoder_.nextLineKey();
    if (isLineFeedOfCrLf(key.kind == KeyKind::Byte ? key.code : -1)) continue;
    if (state.feed(key) == LineEditResult::Accepted) {
      lineEndedAtCr_ = key == InputKey{KeyKind::Byte, '\r'};
      break;
    }
  }
  remember(history, state.line());
  return state.line();
}

// Without a terminal there is no editing: bytes up to a line end, keeping the first
// maxLength. Input that ends before the line does ends the session: a line cut short is never
// taken.
std::string Console::readPlainLine(std::size_t maxLength) {
  std::string line;
  auto take = [&line, maxLength](unsigned char byte) {
    if (line.size() < maxLength) line.push_back(static_cast<char>(byte));
  };
  auto endsLine = [this](int key) {
    lineEndedAtCr_ = key == '\r';
    return key == '\r' || key == '\n';
  };
  while (decoder_.hasKey()) {
    int key = decoder_.nextKey();
    if (isLineFeedOfCrLf(key)) continue;
    if (key == KeyDecoder::kMouseInput) {
      decoder_.takeMouse();
      continue;
    }
    if (endsLine(key)) return line;
    take(static_cast<unsigned char>(key));
  }
  for (;;) {
    unsigned char byte = 0;
    if (inputEnded_ || !readByte(byte)) {
      inputEnded_ = true;
      throw SessionEnded{};
    }
    if (isLineFeedOfCrLf(byte)) continue;
    if (endsLine(byte)) return line;
    take(byte);
  }
}

// Acts on what a read of the device brought: input is kept, the end of input noted,
// and the session ended, suspended or redrawn as the event asks.
void Console::receive(const DeviceRead& read) {
  switch (read.event) {
    case DeviceEvent::Input:
      unread_.append(read.bytes);
      for (const InputKey& key : read.keys)
        decoder_.push(key);
      break;
    case DeviceEvent::InputEnded:
      deviceEnded_ = true;
      break;
    case DeviceEvent::Terminate:
      throw SessionEnded{read.signal};
    case DeviceEvent::Suspend:
      suspend();
      break;
    case DeviceEvent::Resize:
      redrawScreen();
      break;
    case DeviceEvent::Continued:
      resume();
      break;
    case DeviceEvent::TimedOut:
      break;
  }
}

// Reads the device once and acts on what came; input typed while the size notice
// stands is dropped. An event held behind keys kept as the notice went up comes first.
DeviceEvent Console::readDevice(int milliseconds) {
  const bool fits = heldRead_.has_value() || screenFits();
  DeviceRead read;
  if (heldRead_) {
    read = std::move(*heldRead_);
    heldRead_.reset();
  } else if (std::exchange(keptKeys_, false)) {
    return DeviceEvent::Input;
  } else {
    read = device_->read(milliseconds);
  }
  if (read.event != DeviceEvent::Input || fits) receive(read);
  return read.event;
}

// Keys waiting as the size notice goes up were typed at the screen before it, often in the
// same instant as the resize: they are kept. Anything else the device has waits its turn.
void Console::keepKeysAlreadyTyped() {
  for (;;) {
    DeviceRead read = device_->read(0);
    if (read.event == DeviceEvent::TimedOut) return;
    if (read.event != DeviceEvent::Input) {
      heldRead_ = std::move(read);
      return;
    }
    receive(read);
    keptKeys_ = true;
  }
}

// Whether input, or its end, is there or comes within the time.
bool Console::awaitInput(int milliseconds) {
  while (!hasUnread() && !deviceEnded_) {
    const DeviceEvent event = readDevice(milliseconds);
    if (event == DeviceEvent::TimedOut) return false;
    if (event == DeviceEvent::Input) return true;  // keys a console reported count too
  }
  return true;
}

// The next input byte, read from the device when none is left; false at the end of input.
bool Console::readByte(unsigned char& byte) {
  while (!takeByte(byte)) {
    if (deviceEnded_) return false;
    readDevice(-1);
  }
  return true;
}

// The next byte already read, if any.
bool Console::takeByte(unsigned char& byte) {
  if (!hasUnread()) return false;
  byte = static_cast<unsigned char>(unread_[unreadAt_++]);
  if (unreadAt_ == unread_.size()) {
    unread_.clear();
    unreadAt_ = 0;
  }
  return true;
}

// A line ends at CR LF, CR or LF, whichever comes: the line feed right after the carriage
// return that ended a line belongs to that line end. A carriage return read as a key (Enter
// on a menu) is a key, and a line feed after it is a key, or at a prompt an empty line.
bool Console::isLineFeedOfCrLf(int key) {
  return std::exchange(lineEndedAtCr_, false) && key == '\n';
}

// Keys typed meanwhile stay to be read; only the answer is taken out.
std::optional<int> Console::awaitCursorColumn() {
  const auto deadline = std::chrono::steady_clock::now() + kProbeWait;
  for (;;) {
    std::string typed = unread_.substr(unreadAt_);
    if (const std::optional<int> column = takeCursorColumn(typed)) {
      unread_ = std::move(typed);
      unreadAt_ = 0;
      return column;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || deviceEnded_) return std::nullopt;
    const DeviceRead read = device_->read(static_cast<int>(left.count()));
    if (read.event == DeviceEvent::TimedOut) return std::nullopt;
    receive(read);
  }
}

}  // namespace torvin

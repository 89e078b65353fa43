// The terminal as the rest of the program sees it: keys and typed lines in, the keys from its
// key input.
#include "terminal/console.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "device/terminal_device.h"
#include "device/terminal_undo.h"
#include "keys/key_decoder.h"
#include "lineedit/line_edit_state.h"
#include "lineedit/line_view.h"
#include "terminal/console_sequences.h"

namespace torvin {
namespace {

struct OnScopeExit {
  std::function<void()> action;
  ~OnScopeExit() { action(); }
};

}  // namespace

int Console::readKey() {
  flush();
  for (;;) {
    int key = keys_.readAnyKey();
    if (key != KeyDecoder::kMouseInput) return key;
    keys_.takeMouse();  // a report that arrived late, or from a stray sequence
  }
}

ConsoleInput Console::readInput() {
  flush();
  int key = keys_.readAnyKey();
  if (key != KeyDecoder::kMouseInput) return ConsoleInput{key, std::nullopt};
  return ConsoleInput{0, keys_.takeMouse()};
}

std::string Console::readLine(LineHistory& history, std::size_t maxLength,
                              const LineCompleter& complete) {
  flush();
  if (terminal_) return readEditedLine(history, maxLength, complete);
  return typesKeys_ ? readUndrawnLine(history, maxLength, complete)
                    : keys_.readPlainLine(maxLength);
}

// The line is edited in place after the prompt the screen shows, in raw mode.
std::string Console::readEditedLine(LineHistory& history, std::size_t maxLength,
                                    const LineCompleter& complete) {
  const int promptColumns = drawing_ ? drawing_().endColumn : 0;
  LineEditState state(rendition_, history.lines(), complete, maxLength);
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
    const InputKey key = keys_.readLineKey();
    LineEditResult result = state.feed(key);
    if (result == LineEditResult::Accepted) {
      keys_.noteLineEnd(key == InputKey{KeyKind::Byte, '\r'});
      break;
    }
    if (result == LineEditResult::Bell) send("\a");
    // Keys already waiting (a paste, fast typing) are taken before the next redraw.
    if (!keys_.hasLineKey() && !keys_.awaitInput(0)) {
      send(view.redraw(state.line(), state.cursor(), terminalWidth()));
    }
  }
  send(view.finish(state.line(), terminalWidth()));
  atLineStart_ = true;
  history.remember(state.line());
  return state.line();
}

std::string Console::echoOf(std::string_view line) const {
  return terminal_ ? LineView::shown(line, rendition_) + "\n" : std::string();
}

// Keys typed at a terminal whose screens go to a file or a pipe: edited as they would be on
// screen (Backspace takes back a character, not a byte 127 into the line), with nothing drawn.
std::string Console::readUndrawnLine(LineHistory& history, std::size_t maxLength,
                                     const LineCompleter& complete) {
  LineEditState state(rendition_, history.lines(), complete, maxLength);
  for (;;) {
    const InputKey key = keys_.readLineKey();
    if (state.feed(key) == LineEditResult::Accepted) {
      keys_.noteLineEnd(key == InputKey{KeyKind::Byte, '\r'});
      break;
    }
  }
  history.remember(state.line());
  return state.line();
}

}  // namespace torvin

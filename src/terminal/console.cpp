// The terminal as the rest of the program sees it: opening it, and frames out.
#include "terminal/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "device/terminal_device.h"
#include "device/terminal_undo.h"
#include "terminal/console_sequences.h"
#include "terminal/device_output.h"
#include "terminal/glyph_probe.h"
#include "terminal/session_end.h"
#include "terminal/size_notice.h"
#include "text/glyphs.h"

namespace torvin {
namespace {

// The line being typed wraps at this width on a terminal that does not tell its own.
constexpr int kUsualWidth = 80;

// Button presses and releases (1000), motion while a button is held (1002), in the
// SGR form that has no limit on the coordinates (1006). Off in the reverse order.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

}  // namespace

Console::Console(std::unique_ptr<TerminalDevice> device, Rendition rendition)
    : device_(std::move(device)),
      terminal_(device_->isTerminal()),
      typesKeys_(device_->typesKeys()),
      rendition_(rendition),
      keys_(*device_, *this) {
  if (typesKeys_) device_->setRawMode(true);
  if (terminal_) useOwnScreen(true);
}

// The device, destroyed after this, puts the terminal's settings back. Whatever is printed
// after this lands on the shell's screen. A terminal that is the shell's by now (the process
// is in its background) is left as it is.
Console::~Console() {
  if (!device_->beginClosing()) return;
  writeAll(pending_);
  pending_.clear();
  if (terminalReportsMouse_) sendMouseMode(false);
  if (onOwnScreen_) useOwnScreen(false);
}

bool Console::closesOnLineStart() const {
  return onOwnScreen_ || atLineStart_;
}

ScreenDrawing Console::exchangeScreenDrawing(ScreenDrawing drawing) {
  return std::exchange(drawing_, std::move(drawing));
}

std::unique_ptr<Console> Console::openStandard() {
  return open(openStandardDevice());
}

std::unique_ptr<Console> Console::open(std::unique_ptr<TerminalDevice> device) {
  const Rendition forEncoding =
      device->showsCodePage949() ? Rendition::Cp949 : Rendition::Utf8Narrow;
  auto console = std::make_unique<Console>(std::move(device), forEncoding);
  if (console->terminal_) {
    console->rendition_ = probeGlyphWidth(*console->device_, console->keys_, forEncoding);
  }
  return console;
}

void Console::clearScreen() {
  pending_.assign(kClearAndHome);
  atLineStart_ = true;
}

void Console::print(std::string_view text) {
  appendRendered(pending_, text, rendition_);
  if (!text.empty()) atLineStart_ = text.back() == '\n';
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
  if (!bytes.empty()) atLineStart_ = bytes.back() == '\n';
}

void Console::flush() {
  if (!screenFits()) pending_.clear();
  if (pending_.empty()) return;
  bool written = writeAll(pending_);
  pending_.clear();
  if (!written) throw SessionEnded{};
}

bool Console::writeAll(std::string_view bytes) {
  return !leftToShell_ && writeWhole(*device_, bytes);
}

// Bytes already in the terminal's encoding that are not part of the screen.
void Console::send(std::string_view bytes) {
  pending_.append(bytes);
  flush();
}

// Sent behind whatever is pending, but never with it: a screen held back while the size
// notice stands must not hold back the mode.
void Console::reportMouse(bool on) {
  if (on == reportingMouse_) return;
  reportingMouse_ = on;
  if (!terminal_) return;
  device_->readMouse(on);
  flush();
  sendMouseMode(on);
}

// Straight to the terminal, and recorded: what was turned on is what the ways out and the
// suspension turn off.
void Console::sendMouseMode(bool on) {
  if (!terminal_) return;
  if (!on) clearTerminalUndo(TerminalUndoSlot::MouseReporting);
  terminalReportsMouse_ = on;
  writeAll(on ? kMouseOn : kMouseOff);
  if (on) setTerminalUndo(TerminalUndoSlot::MouseReporting, kMouseOff);
}

void Console::useOwnScreen(bool on) {
  if (!on) clearTerminalUndo(TerminalUndoSlot::OwnScreen);
  onOwnScreen_ = on;
  writeAll(on ? kOwnScreenOn : kOwnScreenOff);
  if (on) setTerminalUndo(TerminalUndoSlot::OwnScreen, kOwnScreenOff);
}

// Back from a suspension, or after a resize, the terminal may show anything.
void Console::redrawScreen() {
  showingSizeNotice_ = false;  // a notice still due is drawn afresh for the new size
  if (screenFits()) drawScreenAgain();
}

// From the program's state, for the terminal as it is now, in one write; the line being typed
// follows, after the prompt wherever the new size puts it.
void Console::drawScreenAgain() {
  const DrawnScreen screen = drawing_ ? drawing_() : DrawnScreen{};
  writeAll(std::string(kClearAndHome) + screen.bytes);
  if (redrawLine_) redrawLine_(screen.endColumn);
}

// A terminal too small for the screens shows a notice in their place until it is
// large enough again, and then the screen that was due. A pipe or file is never checked.
bool Console::screenFits() {
  if (!terminal_) return true;
  const std::optional<TerminalSize> size = device_->size();
  const bool fits = !size || holdsScreens(*size);
  if (fits != showingSizeNotice_) return fits;
  showingSizeNotice_ = !fits;
  pending_.clear();
  if (fits) {
    drawScreenAgain();
  } else {
    keys_.keepKeysAlreadyTyped();
    writeAll(std::string(kClearAndHome) + sizeNotice(*size));
  }
  return fits;
}

std::optional<TerminalSize> Console::size() const {
  if (!terminal_) return std::nullopt;
  return device_->size();
}

int Console::terminalWidth() const {
  const std::optional<TerminalSize> size = device_->size();
  return size ? size->columns : kUsualWidth;
}

// Ctrl+Z: the shell gets its terminal as it was, and the screen comes back after. A program
// ended while stopped ends from there: nothing is put back on a terminal that is the shell's.
void Console::suspend() {
  if (terminalReportsMouse_) sendMouseMode(false);
  if (redrawLine_) {
    clearTerminalUndo(TerminalUndoSlot::BracketedPaste);
    writeAll(kBracketedPasteOff);
  }
  if (onOwnScreen_) useOwnScreen(false);
  device_->setRawMode(false);
  int endingSignal = 0;
  clock_.leaveOut([&] { endingSignal = device_->suspend(); });
  if (endingSignal != 0) {
    leftToShell_ = true;
    throw SessionEnded{endingSignal};
  }
  resume();
}

// Back in the foreground, whatever stopped the program: the shell has had the terminal, in its
// own settings, and may have left its screen, the mouse and the paste mode as it liked.
void Console::resume() {
  device_->setRawMode(true);
  if (!terminal_) return;  // the screens go to a file or a pipe, drawn once each
  useOwnScreen(true);
  if (reportingMouse_) sendMouseMode(true);
  redrawScreen();
}

}  // namespace torvin

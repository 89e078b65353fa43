// Keys and typed bytes from the terminal device.
#include "terminal/key_input.h"

#include <utility>

#include "terminal/cursor_report.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

// Long enough for the rest of an escape sequence to arrive over a slow link,
// short enough that a lone Escape feels instant.
constexpr int kEscapeWaitMs = 35;

}  // namespace

KeyInput::KeyInput(TerminalDevice& device, SessionEvents& events)
    : device_(device), events_(events) {}

int KeyInput::readAnyKey() {
  for (;;) {
    waitForKeys(false);
    const int key = decoder_.nextKey();
    if (!isLineFeedOfCrLf(key)) return key;
  }
}

InputKey KeyInput::readLineKey() {
  for (;;) {
    waitForKeys(true);
    const InputKey key = decoder_.nextLineKey();
    if (!isLineFeedOfCrLf(key.kind == KeyKind::Byte ? key.code : -1)) return key;
  }
}

void KeyInput::waitForKeys(bool forLine) {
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

// Input that ends before the line does ends the session: a line cut short is never taken.
std::string KeyInput::readPlainLine(std::size_t maxLength) {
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
void KeyInput::receive(const DeviceRead& read) {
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
      events_.suspend();
      break;
    case DeviceEvent::Resize:
      events_.redrawScreen();
      break;
    case DeviceEvent::Continued:
      events_.resume();
      break;
    case DeviceEvent::TimedOut:
      break;
  }
}

// Reads the device once and acts on what came; input typed while the size notice
// stands is dropped. An event held behind keys kept as the notice went up comes first.
DeviceEvent KeyInput::readDevice(int milliseconds) {
  const bool fits = heldRead_.has_value() || events_.screenFits();
  DeviceRead read;
  if (heldRead_) {
    read = std::move(*heldRead_);
    heldRead_.reset();
  } else if (std::exchange(keptKeys_, false)) {
    return DeviceEvent::Input;
  } else {
    read = device_.read(milliseconds);
  }
  if (read.event != DeviceEvent::Input || fits) receive(read);
  return read.event;
}

// Keys waiting as the size notice goes up were typed at the screen before it, often in the
// same instant as the resize: they are kept. Anything else the device has waits its turn.
void KeyInput::keepKeysAlreadyTyped() {
  for (;;) {
    DeviceRead read = device_.read(0);
    if (read.event == DeviceEvent::TimedOut) return;
    if (read.event != DeviceEvent::Input) {
      heldRead_ = std::move(read);
      return;
    }
    receive(read);
    keptKeys_ = true;
  }
}

bool KeyInput::awaitInput(int milliseconds) {
  while (!hasUnread() && !deviceEnded_) {
    const DeviceEvent event = readDevice(milliseconds);
    if (event == DeviceEvent::TimedOut) return false;
    if (event == DeviceEvent::Input) return true;  // keys a console reported count too
  }
  return true;
}

// The next input byte, read from the device when none is left; false at the end of input.
bool KeyInput::readByte(unsigned char& byte) {
  while (!takeByte(byte)) {
    if (deviceEnded_) return false;
    readDevice(-1);
  }
  return true;
}

// The next byte already read, if any.
bool KeyInput::takeByte(unsigned char& byte) {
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
bool KeyInput::isLineFeedOfCrLf(int key) {
  return std::exchange(lineEndedAtCr_, false) && key == '\n';
}

// Keys typed meanwhile stay to be read; only the answer is taken out.
std::optional<int> KeyInput::awaitCursorColumn(std::chrono::steady_clock::time_point deadline) {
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
    const DeviceRead read = device_.read(static_cast<int>(left.count()));
    if (read.event == DeviceEvent::TimedOut) return std::nullopt;
    receive(read);
  }
}

}  // namespace torvin

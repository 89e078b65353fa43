// Keys and typed bytes from the terminal device, decoded; the device's other events handed to
// the console that shows the screens.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "device/terminal_device.h"
#include "keys/key_decoder.h"
#include "keys/mouse_event.h"

namespace torvin {

// A key byte as readKey() gives it, or a mouse event (then key is 0).
struct ConsoleInput {
  int key = 0;
  std::optional<MouseEvent> mouse;
};

// What a read of the device may bring besides input, for whoever draws the screen to act on.
class SessionEvents {
 public:
  virtual ~SessionEvents() = default;

  // Asked before every read: while the screen does not fit the terminal, typed input is
  // dropped.
  virtual bool screenFits() = 0;
  virtual void suspend() = 0;       // Ctrl+Z
  virtual void redrawScreen() = 0;  // the terminal was resized
  virtual void resume() = 0;        // back in the foreground without a Ctrl+Z of ours
};

// Reads the device as keys, mouse events and plain lines. Bytes are kept until taken, so keys
// typed ahead of a screen wait for it; the end of input and a terminating signal throw
// SessionEnded.
class KeyInput {
 public:
  KeyInput(TerminalDevice& device, SessionEvents& events);

  // The next key byte, widened from a signed char, or KeyDecoder::kMouseInput; a line feed
  // that belongs to the line end just read is skipped.
  int readAnyKey();
  // The event of the kMouseInput that readAnyKey() just gave.
  MouseEvent takeMouse() { return decoder_.takeMouse(); }

  // The line editor's keys, whole: the next one, waiting for it, and whether one is there.
  InputKey readLineKey();
  bool hasLineKey() const { return decoder_.hasLineKey(); }
  // The line just read ended at a carriage return, so that a line feed right after it is
  // part of its line end.
  void noteLineEnd(bool atCr) { lineEndedAtCr_ = atCr; }
  // Without a terminal there is no editing: bytes up to a line end, keeping the first
  // maxLength.
  std::string readPlainLine(std::size_t maxLength);

  // Whether input, or its end, is there or comes within the time.
  bool awaitInput(int milliseconds);
  // As the size notice goes up: keys already waiting are kept, and an event behind them is
  // held to be acted on next.
  void keepKeysAlreadyTyped();
  // The terminal's answer to the cursor query, taken out of the bytes typed meanwhile, if it
  // comes before the deadline.
  std::optional<int> awaitCursorColumn(std::chrono::steady_clock::time_point deadline);

 private:
  void waitForKeys(bool forLine);
  DeviceEvent readDevice(int milliseconds);
  void receive(const DeviceRead& read);
  bool readByte(unsigned char& byte);
  bool takeByte(unsigned char& byte);
  bool hasUnread() const { return unreadAt_ < unread_.size(); }
  bool isLineFeedOfCrLf(int key);

  TerminalDevice& device_;
  SessionEvents& events_;
  KeyDecoder decoder_;
  std::string unread_;  // input bytes read from the device; those from unreadAt_ on not yet taken
  std::size_t unreadAt_ = 0;
  bool deviceEnded_ = false;    // the device has no more input to give
  bool inputEnded_ = false;     // and every byte it gave has been taken
  bool lineEndedAtCr_ = false;  // the last input taken was a CR that ended a line
  // Keys already typed when the size notice went up are kept; an event read while taking
  // them is held to be acted on next.
  bool keptKeys_ = false;
  std::optional<DeviceRead> heldRead_;
};

}  // namespace torvin

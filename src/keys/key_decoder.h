// Turns the terminal's input bytes into the two-byte key codes the key handlers expect.
#pragma once

#include <deque>
#include <string>

#include "keys/mouse_event.h"

namespace torvin {

// One decoded key as the line editor sees it. The screens see the same keys flattened to the
// key bytes of key_codes.h, without the kinds that have none (Shift+Tab and the paste marks).
enum class KeyKind {
  Byte,        // a typed byte: a character's byte or a control key such as Ctrl+A
  Extended,    // a cursor-block key or F11/F12; code is its code byte
  Function,    // F1 to F10; code is its code byte
  BackTab,     // Shift+Tab
  PasteStart,  // the terminal begins a bracketed paste
  PasteEnd,
  Mouse,  // a mouse report; its event waits in takeMouse()
};

struct InputKey {
  KeyKind kind;
  int code;  // 0 to 255
  bool operator==(const InputKey&) const = default;
};

// Fed one byte at a time, with no clock of its own: the reader calls expire() when
// no further byte came within the Escape wait, which tells a lone Escape from the
// start of a sequence. Unknown sequences are swallowed whole. Mouse reports take
// their place among the keys as kMouseInput, their event kept for takeMouse().
class KeyDecoder {
 public:
  static constexpr int kMouseInput = 0x100;  // no key byte has this value

  void feed(unsigned char byte);
  void expire();
  // A sequence has begun and more bytes are needed to finish or refuse it.
  bool awaitingMore() const { return !sequence_.empty(); }

  // The screens' keys: one byte per call, an extended key as its prefix then its code.
  bool hasKey();
  int nextKey();
  // The event of the kMouseInput that nextKey() just gave.
  MouseEvent takeMouse();
  // The line editor's keys, whole.
  bool hasLineKey() const { return pendingCode_ >= 0 || !keys_.empty(); }
  InputKey nextLineKey();

  // A key that arrived already decoded (a console that reports keys, not bytes).
  void push(const InputKey& key) { keys_.push_back(key); }

 private:
  void feedSequence(unsigned char byte);
  void finishCsi(unsigned char finalByte);
  void finishSs3(unsigned char finalByte);
  void emit(KeyKind kind, int code) { keys_.push_back({kind, code}); }
  void emitByte(unsigned char byte) { emit(KeyKind::Byte, byte); }
  void feedLegacyMouse(unsigned char byte);
  void emitMouse(const MouseEvent& event);

  std::string sequence_;   // the escape sequence so far, starting with ESC
  bool skipping_ = false;  // in an over-long sequence, dropping bytes up to its final byte
  std::deque<InputKey> keys_;
  std::deque<MouseEvent> mouse_;
  int pendingCode_ = -1;  // the code byte of an extended key whose prefix was read
};

}  // namespace torvin

// Turns the terminal's input bytes into the two-byte key codes the key handlers expect.
#pragma once

#include <deque>
#include <string>

#include "console/mouse_event.h"

namespace torvin {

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
  bool hasKey() const { return !keys_.empty(); }
  int nextKey();
  // The event of the kMouseInput that nextKey() just gave.
  MouseEvent takeMouse();

 private:
  void feedSequence(unsigned char byte);
  void finishCsi(unsigned char finalByte);
  void finishSs3(unsigned char finalByte);
  void emitExtended(int prefix, int code);
  void emitByte(unsigned char byte);
  void feedLegacyMouse(unsigned char byte);
  void emitMouse(const MouseEvent& event);

  std::string sequence_;   // the escape sequence so far, starting with ESC
  bool skipping_ = false;  // in an over-long sequence, dropping bytes up to its final byte
  std::deque<int> keys_;
  std::deque<MouseEvent> mouse_;
};

}  // namespace torvin

// Turns the terminal's input bytes into the two-byte key codes the key handlers expect.
#pragma once

#include <deque>
#include <string>

namespace torvin {

// Fed one byte at a time, with no clock of its own: the reader calls expire() when
// no further byte came within the Escape wait, which tells a lone Escape from the
// start of a sequence. Unknown sequences are swallowed whole.
class KeyDecoder {
 public:
  void feed(unsigned char byte);
  void expire();
  // A sequence has begun and more bytes are needed to finish or refuse it.
  bool awaitingMore() const { return !sequence_.empty(); }
  bool hasKey() const { return !keys_.empty(); }
  int nextKey();

 private:
  void feedSequence(unsigned char byte);
  void finishCsi(unsigned char finalByte);
  void finishSs3(unsigned char finalByte);
  void emitExtended(int prefix, int code);
  void emitByte(unsigned char byte);

  std::string sequence_;   // the escape sequence so far, starting with ESC
  bool skipping_ = false;  // in an over-long sequence, dropping bytes up to its final byte
  std::deque<int> keys_;
};

}  // namespace torvin

// The escape-sequence decoder: terminal bytes in, the screens' key bytes out.
#include "keys/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace torvin {
namespace {

// Feeds terminal bytes to a KeyDecoder and compares what its two readers give back. The screens'
// reader, nextKey, hands out one signed byte value per call, so an arrow key takes two calls; the
// line editor's reader, nextLineKey, hands out a whole InputKey with its kind. An unfinished
// sequence stays in the decoder from one byte to the next, so every case starts with a decoder of
// its own. The last test uses both readers on one decoder.
struct DecoderCase {
  const char* name;
  std::string bytes;
  bool expireAtEnd;  // the Escape wait ran out after the last byte
  std::vector<int> keys;
};

// All bytes go in before the first key is taken out, so the keys have to queue up in the order
// they were typed.
std::vector<int> decode(const DecoderCase& c) {
  KeyDecoder decoder;
  // The cast keeps a high byte in 128 to 255 where char is signed; "\xe0" would otherwise reach
  // feed as -32.
  for (char b : c.bytes)
    decoder.feed(static_cast<unsigned char>(b));
  // Without this a lone "\x1b" gives no key, as it may still begin a sequence; with it the same
  // byte comes out as 27.
  if (c.expireAtEnd) decoder.expire();
  std::vector<int> keys;
  while (decoder.hasKey())
    keys.push_back(decoder.nextKey());
  return keys;
}

// Codes from 128 up are expected as negative numbers: the F11 code byte 0x85 is 133, and 133 - 256
// = -123. The "x" after a swallowed sequence shows that the decoder ends it at the right byte and
// loses nothing typed next.
const DecoderCase kDecoderCases[] = {
    {"plain letters", "aH", false, {'a', 'H'}},
    {"enter", "\r", false, {13}},
    {"up csi", "\x1b[A", false, {-32, 72}},
    {"down csi", "\x1b[B", false, {-32, 80}},
    {"right ss3", "\x1bOC", false, {-32, 77}},
    {"left ss3", "\x1bOD", false, {-32, 75}},
    {"up with modifier", "\x1b[1;5A", false, {-32, 72}},
    {"home forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~", false, {-32, 71, -32, 71, -32, 71, -32, 71}},
    {"end forms", "\x1b[F\x1b[4~\x1b[8~", false, {-32, 79, -32, 79, -32, 79}},
    {"insert delete", "\x1b[2~\x1b[3~", false, {-32, 82, -32, 83}},
    {"page up and down", "\x1b[5~\x1b[6~", false, {-32, 73, -32, 81}},
    {"f1 ss3 and f4", "\x1bOP\x1bOS", false, {0, 59, 0, 62}},
    {"f1 f5 tilde", "\x1b[11~\x1b[15~", false, {0, 59, 0, 63}},
    {"f6 f10 tilde", "\x1b[17~\x1b[21~", false, {0, 64, 0, 68}},
    {"f11 f12", "\x1b[23~\x1b[24~", false, {-32, -123, -32, -122}},
    {"linux console f1", "\x1b[[A", false, {0, 59}},
    {"lone escape after wait", "\x1b", true, {27}},
    {"escape not yet decided", "\x1b", false, {}},
    {"escape then enter", "\x1b\r", false, {27, 13}},
    {"escape then letter", "\x1bq", false, {27, 'q'}},
    {"escape escape arrow", "\x1b\x1b[A", false, {27, -32, 72}},
    {"escape bracket timed out", "\x1b[", true, {27, '['}},
    {"unknown csi swallowed", "\x1b[99~x", false, {'x'}},
    {"unknown private csi swallowed", "\x1b[?25hx", false, {'x'}},
    {"cursor report swallowed", "\x1b[2;3Rx", false, {'x'}},
    {"unknown ss3 swallowed", "\x1bOzx", false, {'x'}},
    {"over-long csi swallowed whole", "\x1b[" + std::string(100, '1') + "~x", false, {'x'}},
    {"broken csi then enter", "\x1b[1\r", false, {13}},
    {"broken ss3 then enter", "\x1bO\r", false, {13}},
    {"high byte widened negative", "\xe0", false, {-32}},
    {"shift tab unseen by the screens", "\x1b[Zx", false, {'x'}},
    {"paste markers unseen, text typed", "\x1b[200~ab\x1b[201~", false, {'a', 'b'}},
};

class KeyDecoderTest : public ::testing::TestWithParam<DecoderCase> {};

TEST_P(KeyDecoderTest, DeliversTheOriginalKeyBytes) {
  EXPECT_EQ(decode(GetParam()), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyDecoderTest, ::testing::ValuesIn(kDecoderCases),
                         torvin::testing::ByCaseName());

// Shift+Tab and the paste markers have a kind here, while the screens' reader skips them. The code
// of a byte key is unsigned, 0xe0 and not -32.
struct LineKeyCase {
  const char* name;
  std::string bytes;
  std::vector<InputKey> keys;
};

// The line editor gets every key whole, a high byte apart from an extended key.
const LineKeyCase kLineCases[] = {
    {"bytes and control bytes",
     "a\x01\x7f",
     {{KeyKind::Byte, 'a'}, {KeyKind::Byte, 1}, {KeyKind::Byte, 127}}},
    {"high byte is a byte", "\xe0\xa4", {{KeyKind::Byte, 0xe0}, {KeyKind::Byte, 0xa4}}},
    {"extended and function keys",
     "\x1b[D\x1b[3~\x1bOP",
     {{KeyKind::Extended, 75}, {KeyKind::Extended, 83}, {KeyKind::Function, 59}}},
    {"shift tab", "\x1b[Z", {{KeyKind::BackTab, 0}}},
    {"bracketed paste",
     "\x1b[200~x\r\x1b[201~",
     {{KeyKind::PasteStart, 0}, {KeyKind::Byte, 'x'}, {KeyKind::Byte, 13}, {KeyKind::PasteEnd, 0}}},
};

TEST(KeyDecoderLineKeysTest, DeliversWholeKeys) {
  for (const LineKeyCase& c : kLineCases) {
    KeyDecoder decoder;
    for (char b : c.bytes)
      decoder.feed(static_cast<unsigned char>(b));
    std::vector<InputKey> keys;
    while (decoder.hasLineKey())
      keys.push_back(decoder.nextLineKey());
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

// nextKey takes only the prefix of the up arrow, so its code byte 72 is left and must reach the
// line reader as a plain byte, not as a new extended key.
TEST(KeyDecoderLineKeysTest, ALineReadAfterHalfAnExtendedKeyGetsItsCodeByte) {
  KeyDecoder decoder;
  for (char b : std::string("\x1b[A"))
    decoder.feed(static_cast<unsigned char>(b));
  EXPECT_EQ(decoder.nextKey(), -32);
  EXPECT_EQ(decoder.nextLineKey(), (InputKey{KeyKind::Byte, 72}));
  EXPECT_FALSE(decoder.hasLineKey());
}

}  // namespace
}  // namespace torvin

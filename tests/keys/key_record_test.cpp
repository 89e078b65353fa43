// Console key events (virtual key and character) to the screens' key bytes, and to a
// terminal's bytes.
#include "keys/key_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"

namespace torvin {
namespace {

// Turns console key events into InputKeys with KeyRecordMapper and checks them as the byte strings
// the screens would read, then checks the same mapper's terminal bytes. Small builders make the
// events, and screenBytes flattens the mapped keys so that one string can state a whole case.
// Within a case all records go through one mapper in order, because a character outside the 16-bit
// range arrives as two events.
KeyRecord down(std::uint16_t virtualKey, char16_t character = 0, std::uint16_t repeat = 1) {
  return KeyRecord{true, repeat, virtualKey, character, false};
}
// A release has a repeat count of 1, so a case that expects nothing from it depends on the key
// being up and not on a count of zero.
KeyRecord up(std::uint16_t virtualKey, char16_t character = 0) {
  return KeyRecord{false, 1, virtualKey, character, false};
}
// The record is taken by value and handed back, so the builders nest, as in shifted(down(...)).
KeyRecord shifted(KeyRecord record) {
  record.shift = true;
  return record;
}
KeyRecord withAlt(KeyRecord record) {
  record.alt = true;
  return record;
}

// The keys as the screens read them: one byte per read, an extended key as its prefix
// (224 or 0) then its code byte.
std::string screenBytes(const std::vector<InputKey>& keys) {
  // The prefix goes in before the code, so Up, extended key 72, becomes "\xe0H", and F1, function
  // key 59, becomes "\0;".
  std::string bytes;
  for (const InputKey& key : keys) {
    if (key.kind == KeyKind::Extended) bytes += '\xe0';
    if (key.kind == KeyKind::Function) bytes += '\0';
    // This key has no byte pair for the screens, so a readable marker stands in the string and its
    // code is left out.
    if (key.kind == KeyKind::BackTab) bytes += "<back tab>";
    if (key.kind != KeyKind::BackTab) bytes += static_cast<char>(key.code);
  }
  return bytes;
}

// A stand-in for the code page 949 encoder: marks which characters it was given.
std::string bracketed(char32_t codePoint) {
  // The decimal code point shows what the encoder was given: "한" is U+D55C, so "<54620>".
  std::string text = "<";
  text += std::to_string(static_cast<unsigned>(codePoint));
  text += '>';
  return text;
}

struct RecordCase {
  const char* name;
  std::vector<KeyRecord> records;
  std::string bytes;
  bool bracketedText = false;  // the stand-in encoder in place of UTF-8
};

// The F1 and F10 case gives its length, 4, because a string built from the bare literal would end
// at the first zero byte. A repeat count of 3 gives the key three times, and a count of 0 still
// gives it once. A surrogate without its partner comes out as U+FFFD, the bytes EF BF BD.
const RecordCase kRecordCases[] = {
    {"letters and digits", {down(0x41, u'a'), down(0x41, u'A'), down(0x31, u'1')}, "aA1"},
    {"arrows", {down(0x26), down(0x25), down(0x27), down(0x28)}, "\xe0H\xe0K\xe0M\xe0P"},
    {"cursor block", {down(0x24), down(0x23), down(0x21), down(0x22)}, "\xe0G\xe0O\xe0I\xe0Q"},
    {"insert delete", {down(0x2D), down(0x2E)}, "\xe0R\xe0S"},
    {"f1 f10", {down(0x70), down(0x79)}, std::string("\0;\0D", 4)},
    {"f11 f12", {down(0x7A), down(0x7B)}, "\xe0\x85\xe0\x86"},
    {"enter", {down(0x0D, u'\r')}, "\r"},
    {"ctrl enter is enter", {down(0x0D, u'\n')}, "\r"},
    {"escape with its character", {down(0x1B, 0x1B)}, "\x1b"},
    {"escape without a character", {down(0x1B)}, "\x1b"},
    {"backspace and ctrl backspace", {down(0x08, 8), down(0x08, 127)}, "\b\b"},
    {"tab and ctrl letters", {down(0x09, u'\t'), down(0x41, 1), down(0x55, 21)}, "\t\x01\x15"},
    {"shift tab", {shifted(down(0x09, u'\t')), shifted(down(0x41, u'A'))}, "<back tab>A"},
    {"modifiers alone give nothing", {down(0x10), down(0x11), down(0x12), down(0x14)}, ""},
    {"releases give nothing", {up(0x41, u'a'), up(0x26), up(0x0D, u'\r')}, ""},
    {"auto repeat", {down(0x28, 0, 3)}, "\xe0P\xe0P\xe0P"},
    {"repeat count zero counts once", {down(0x41, u'x', 0)}, "x"},
    {"utf-8 text", {down(0, u'─'), down(0, u'한')}, "\xe2\x94\x80\xed\x95\x9c"},
    {"surrogate pair", {down(0, 0xD83D), down(0, 0xDE00)}, "\xf0\x9f\x98\x80"},
    {"lone low surrogate", {down(0, 0xDE00)}, "\xef\xbf\xbd"},
    {"high surrogate then letter",
     {down(0, 0xD83D), down(0x41, u'a')},
     "\xef\xbf\xbd"
     "a"},
    {"alt keypad character on release", {up(0x12, u'é')}, "\xc3\xa9"},
    {"text through the encoder", {down(0, u'한'), down(0x41, u'a')}, "<54620>a", true},
    {"surrogate pair through the encoder", {down(0, 0xD83D), down(0, 0xDE00)}, "<128512>", true},
};

class KeyRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(KeyRecordTest, GivesTheOriginalKeyBytes) {
  const RecordCase& c = GetParam();
  // One mapper serves all the records of a case: 0xD83D must be kept until 0xDE00 arrives, and
  // together they make U+1F600, the 128512 of the encoder case. A new mapper per record would see
  // two lone halves.
  KeyRecordMapper mapper = c.bracketedText ? KeyRecordMapper(bracketed) : KeyRecordMapper();
  std::string bytes;
  for (const KeyRecord& record : c.records)
    bytes += screenBytes(mapper.map(record));
  EXPECT_EQ(bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyRecordTest, ::testing::ValuesIn(kRecordCases),
                         torvin::testing::ByCaseName());

// For consoles whose keys arrive as VT sequences: what a terminal would send.
TEST(KeyRecordTerminalBytesTest, AreWhatATerminalSends) {
  // Alt puts an Escape before each repeat, so "x" held for two gives "\x1bx\x1bx". A key without a
  // character gives no bytes, and not even the Escape of its Alt.
  const struct {
    const char* what;
    KeyRecord record;
    std::string bytes;
  } cases[] = {
      {"a letter", down(0x41, u'a'), "a"},
      {"Alt puts Escape before it", withAlt(down(0xDB, u'[')), "\x1b["},
      {"Alt with a repeat", withAlt(down(0x41, u'x', 2)), "\x1bx\x1bx"},
      {"shift tab", shifted(down(0x09, u'\t')), "\x1b[Z"},
      {"a release", withAlt(up(0x41, u'a')), ""},
      {"a key that types nothing", withAlt(down(0x26)), ""},
  };
  for (const auto& c : cases) {
    // A new mapper for each case keeps a half-received character from reaching the next one.
    KeyRecordMapper mapper;
    EXPECT_EQ(mapper.terminalBytesOf(c.record), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace torvin

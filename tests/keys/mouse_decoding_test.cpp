// Mouse reports among the keys: the SGR form and the older one decoded, the rest swallowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/key_decoder.h"
#include "support/case_name.h"
#include "support/scripted_console.h"
#include "terminal/console.h"

namespace torvin {
namespace {

// Feeds mouse reports mixed with keys to a KeyDecoder and writes each result as text, so a single
// list shows both the events and their order among the keys. A mouse event takes one place in the
// key queue, marked by kMouseInput, and its details are fetched with takeMouse. Reports that are
// malformed or of no use must vanish whole, without leaking their bytes as keys. The last test
// goes through a console, where readKey skips mouse reports and readInput returns them.
struct MouseCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> inputs;  // "key 113", or the mouse event as action@column,row
};

// The action's number indexes the table, so the names must stand in the order of the MouseAction
// values.
std::string describe(const MouseEvent& event) {
  static const char* const kNames[] = {"press", "drag", "right", "release", "wheelup", "wheeldown"};
  return std::string(kNames[static_cast<int>(event.action)]) + "@" + std::to_string(event.column) +
         "," + std::to_string(event.row);
}

std::vector<std::string> decode(const std::string& bytes) {
  KeyDecoder decoder;
  for (char b : bytes)
    decoder.feed(static_cast<unsigned char>(b));
  std::vector<std::string> inputs;
  while (decoder.hasKey()) {
    // takeMouse is called straight after the marker is read and before the next key, so each event
    // is matched with its own place in the queue.
    int key = decoder.nextKey();
    inputs.push_back(key == KeyDecoder::kMouseInput ? describe(decoder.takeMouse())
                                                    : "key " + std::to_string(key));
  }
  return inputs;
}

// Reports count columns and rows from 1 and events from 0, so "10;5" is press@9,4. Modifier bits
// are ignored: 56 is 32 + 16 + 8, still a left drag. The older form adds 32 to each value: in
// "#+%" the button is 35 - 32 = 3, a release, and the place is 43 - 33 = 10 and 37 - 33 = 4. The
// closing "q", key 113, proves that a swallowed report ends where it should.
const MouseCase kMouseCases[] = {
    {"left press", "\x1b[<0;10;5M", {"press@9,4"}},
    {"left release", "\x1b[<0;10;5m", {"release@9,4"}},
    {"left drag", "\x1b[<32;11;5M", {"drag@10,4"}},
    {"right press", "\x1b[<2;1;1M", {"right@0,0"}},
    {"right release", "\x1b[<2;1;1m", {"release@0,0"}},
    {"wheel up and down", "\x1b[<64;3;4M\x1b[<65;3;4M", {"wheelup@2,3", "wheeldown@2,3"}},
    {"modifiers change nothing",
     "\x1b[<4;2;2M\x1b[<56;2;2M\x1b[<80;2;2M",
     {"press@1,1", "drag@1,1", "wheelup@1,1"}},
    {"coordinates past 223", "\x1b[<0;300;250M", {"press@299,249"}},
    {"middle button swallowed", "\x1b[<1;2;2M\x1b[<33;2;2Mq", {"key 113"}},
    {"right drag swallowed", "\x1b[<34;2;2Mq", {"key 113"}},
    {"sideways wheel swallowed", "\x1b[<66;2;2M\x1b[<67;2;2Mq", {"key 113"}},
    {"extra buttons swallowed", "\x1b[<128;2;2Mq", {"key 113"}},
    {"coordinate 0 swallowed", "\x1b[<0;0;5M\x1b[<0;5;0Mq", {"key 113"}},
    {"missing row swallowed", "\x1b[<0;5Mq", {"key 113"}},
    {"extra number swallowed", "\x1b[<0;5;5;5Mq", {"key 113"}},
    {"empty number swallowed", "\x1b[<0;;5Mq", {"key 113"}},
    {"huge number swallowed", "\x1b[<0;99999999999;5Mq", {"key 113"}},
    {"signs swallowed",
     "\x1b[<-0;40;12M\x1b[<+0;40;12M\x1b[<0;-40;12M\x1b[<0;40;+12M\x1b[<0;40;-12mq",
     {"key 113"}},
    {"empty fields swallowed",
     "\x1b[<;40;12M\x1b[<0;40;M\x1b[<0;40;12;M\x1b[<M\x1b[<;;Mq",
     {"key 113"}},
    {"other bytes in a field swallowed",
     "\x1b[<0 ;40;12M\x1b[<0;4:0;12M\x1b[<0;40;1=2Mq",
     {"key 113"}},
    // 256 is a left press to a decoder that keeps only the low bits.
    {"button code past 255 swallowed", "\x1b[<256;40;12M\x1b[<4096;40;12mq", {"key 113"}},
    {"largest coordinates", "\x1b[<0;100000;100000M", {"press@99999,99999"}},
    {"coordinates past 100000 swallowed", "\x1b[<0;100001;5M\x1b[<0;5;100001Mq", {"key 113"}},
    {"leading zeros taken", "\x1b[<00;007;012M", {"press@6,11"}},
    {"wrong final swallowed", "\x1b[<0;5;5~q", {"key 113"}},
    {"keys keep their order",
     "a\x1b[<0;1;1M\x1b[Ab",
     {"key 97", "press@0,0", "key -32", "key 72", "key 98"}},
    {"older form press", "\x1b[M !!", {"press@0,0"}},
    {"older form release and drag", "\x1b[M#+%\x1b[M@+%", {"release@10,4", "drag@10,4"}},
    {"older form wheel", "\x1b[Ma!!", {"wheeldown@0,0"}},
    {"older form coordinate 0 swallowed", "\x1b[M  !q", {"key 113"}},
};

class MouseDecodingTest : public ::testing::TestWithParam<MouseCase> {};

// Both the events and the keys around them are compared, so a stray byte from a swallowed report
// fails the case as surely as a wrong event.
TEST_P(MouseDecodingTest, GivesTheEventOrNothing) {
  EXPECT_EQ(decode(GetParam().bytes), GetParam().inputs);
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseDecodingTest, ::testing::ValuesIn(kMouseCases),
                         torvin::testing::ByCaseName());

// Only the editor asks for mouse events; every other reader sees the keys alone.
TEST(MouseInputTest, KeyReadersNeverSeeAMouseReport) {
  // A press stands before "q", and a release and an older press before Enter, so each readKey call
  // has to pass over reports to reach its key.
  testing::ScriptedConsole s("\x1b[<0;3;3Mq\x1b[<0;3;3m\x1b[M !!\r");
  EXPECT_EQ(s.console().readKey(), 'q');
  EXPECT_EQ(s.console().readKey(), '\r');

  // Button 2 at column 7, row 4 is a right press at 6,3 once counted from 0.
  testing::ScriptedConsole editor("\x1b[<2;7;4Mx");
  ConsoleInput first = editor.console().readInput();
  // Stops the test here if there is no event, since the next line reads the optional's value.
  ASSERT_TRUE(first.mouse.has_value());
  EXPECT_EQ(*first.mouse, (MouseEvent{MouseAction::RightPress, 6, 3}));
  ConsoleInput second = editor.console().readInput();
  // The event belongs to the first input alone; the key after it must come without one.
  EXPECT_FALSE(second.mouse.has_value());
  EXPECT_EQ(second.key, 'x');
}

}  // namespace
}  // namespace torvin

// The console on a non-terminal input: keys, lines, the end of input and one write per screen.
#include "terminal/console.h"

#include <gtest/gtest.h>

#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "screens/prompts.h"
#include "support/scripted_console.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

using testing::ScriptedConsole;

TEST(ConsoleTest, KeysThenEndOfInput) {
  ScriptedConsole s("\x1b[Bq\x1b");
  Console& c = s.console();
  EXPECT_EQ(c.readKey(), -32);
  EXPECT_EQ(c.readKey(), 80);
  EXPECT_EQ(c.readKey(), 'q');
  EXPECT_EQ(c.readKey(), 27);  // an Escape right before the end is still a key
  EXPECT_THROW(c.readKey(), SessionEnded);
  EXPECT_THROW(c.readKey(), SessionEnded);  // and the end stays the end
}

// Whichever line end comes, CR LF, CR or LF, is one line end; only a second one makes an
// empty line.
TEST(ConsoleTest, LinesEndAtCrLfOrCarriageReturnOrLineFeed) {
  LineHistory names;
  ScriptedConsole s("first\nsecond\r\nthird\rfourth\r\n\r\nfifth\n\rsixth\r\n");
  Console& c = s.console();
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "first");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "second");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "third");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "fourth");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "fifth");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "sixth");
  EXPECT_THROW(c.readLine(names, kMaxLineLength), SessionEnded);
}

// Only a CR that ended a line takes the LF after it along: a CR read as a key is a key, and
// the LF after it a key of its own, or at a prompt an empty line.
TEST(ConsoleTest, TheLineFeedOfALinesCrLfIsNoKeyButAKeysIsALineEnd) {
  LineHistory names;
  ScriptedConsole s("name\r\ny\r\n\r\n\r\n\r\n");
  Console& c = s.console();
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "name");
  EXPECT_EQ(c.readKey(), 'y');
  EXPECT_EQ(c.readKey(), '\r');
  EXPECT_EQ(c.readKey(), '\n');
  EXPECT_EQ(c.readKey(), '\r');
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "");
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "");
  EXPECT_EQ(c.readKey(), '\r');
  EXPECT_EQ(c.readKey(), '\n');
  EXPECT_THROW(c.readKey(), SessionEnded);
}

// A file prompt's line may hold a share code, longer than any path.
TEST(ConsoleTest, LineKeepsAtMost255BytesOrAtAFilePromptACodesLength) {
  LineHistory names;
  LineHistory paths;
  const std::string code(20'000, 'c');
  ScriptedConsole s(std::string(255, 'a') + "\n" + std::string(300, 'b') + "\nx\n" + code + "\n" +
                    std::string(kMaxCodeLineLength + 1, 'd') + "\n");
  Console& c = s.console();
  EXPECT_EQ(c.readLine(names, kMaxLineLength), std::string(255, 'a'));
  EXPECT_EQ(c.readLine(names, kMaxLineLength), std::string(255, 'b'));
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "x");
  EXPECT_EQ(c.readLine(paths, kMaxCodeLineLength), code);
  EXPECT_EQ(c.readLine(paths, kMaxCodeLineLength), std::string(kMaxCodeLineLength, 'd'));
}

TEST(ConsoleTest, LineAfterAnEscapeKeepsTheTypedBytes) {
  LineHistory names;
  ScriptedConsole s("\x1bpath\n");
  Console& c = s.console();
  EXPECT_EQ(c.readKey(), 27);
  EXPECT_EQ(c.readLine(names, kMaxLineLength), "path");
}

// What a "~" means is for the file prompt to say: the console gives every line as typed.
TEST(ConsoleTest, LinesOfEveryKindStayAsTyped) {
  LineHistory names;
  LineHistory paths;
  ScriptedConsole s("~/mazes/a.mz\n~/a.mz\n");
  EXPECT_EQ(s.console().readLine(paths, kMaxCodeLineLength), "~/mazes/a.mz");
  EXPECT_EQ(s.console().readLine(names, kMaxLineLength), "~/a.mz");
}

TEST(ConsoleTest, EachScreenIsClearedAndConverted) {
  ScriptedConsole s("x", Rendition::Cp949);
  Console& c = s.console();
  c.print("lost");
  c.clearScreen();
  printRepeated(c, "─", 2);
  printRepeated(c, "ab", 0);
  c.printf(" %d by %d", 3, 4);
  c.printRaw("\xB0\xA1");
  c.readKey();
  EXPECT_EQ(s.output(), "\x1b[H\x1b[2J\xA6\xA1\xA6\xA1 3 by 4\xB0\xA1");
}

TEST(ConsoleTest, YesNoIgnoresOtherKeysAndEnterWaitsForEnter) {
  ScriptedConsole s(
      "\x1b[Aqz\rY"
      "abN"
      "xy\r");
  Console& c = s.console();
  EXPECT_TRUE(readYesNo(c));
  EXPECT_FALSE(readYesNo(c));
  waitForEnter(c);
  EXPECT_THROW(c.readKey(), SessionEnded);
}

TEST(ConsoleTest, AScreenGoesOutWholeThoughTheOutputTakesAFewBytesAtATime) {
  ScriptedConsole s("x", Rendition::Utf8Narrow);
  s.terminal().limitWrites(3);
  Console& c = s.console();
  c.clearScreen();
  c.print("a screen of some length\n");
  c.readKey();
  EXPECT_EQ(s.terminal().shown(), "\x1b[H\x1b[2Ja screen of some length\n");
}

TEST(ConsoleTest, AnOutputThatTakesNothingEndsTheSession) {
  ScriptedConsole s("x");
  s.terminal().limitWrites(0);
  s.console().print("lost");
  EXPECT_THROW(s.console().readKey(), SessionEnded);
}

}  // namespace
}  // namespace torvin

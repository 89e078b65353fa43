// A terminal smaller than the screens gets a notice instead, and keys typed meanwhile are dropped.
#include "terminal/size_notice.h"

#include <gtest/gtest.h>

#include "support/scripted_terminal.h"
#include "support/shown_text.h"
#include "terminal/console.h"

namespace torvin {
namespace {

using testing::ScriptedTerminal;

TEST(SizeNoticeTest, CentredOnOneLineOrTwoWhenNarrower) {
  struct Row {
    TerminalSize size;
    std::string expected;
  };
  const Row rows[] = {
      {{60, 20},
       std::string(9, '\n') + "  TORVIN needs a terminal of 80 x 24; this one is 60 x 20."},
      {{79, 24},
       std::string(11, '\n') +
           "           TORVIN needs a terminal of 80 x 24; this one is 79 x 24."},
      {{40, 5}, "\n  TORVIN needs a terminal of 80 x 24;\n          this one is 40 x 5."},
      {{10, 1}, "TORVIN needs a terminal of 80 x 24;\nthis one is 10 x 1."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(sizeNotice(row.size), row.expected) << row.size.columns << " x " << row.size.rows;
  }
}

TEST(SizeNoticeTest, EightyByTwentyFourHoldsTheScreens) {
  EXPECT_TRUE(holdsScreens({80, 24}));
  EXPECT_TRUE(holdsScreens({200, 60}));
  EXPECT_FALSE(holdsScreens({79, 60}));
  EXPECT_FALSE(holdsScreens({200, 23}));
}

TEST(SmallTerminalTest, NoticeUntilLargeEnoughThenTheScreenThatWasDue) {
  ScriptedTerminal terminal("", true);
  terminal.setSize({60, 20});
  terminal.pause();           // the notice is up
  terminal.type("ab\x1b[A");  // typed at it: all dropped
  terminal.resize({70, 30});
  terminal.resize({80, 24});
  terminal.type("q");
  Console console(terminal.device(), Rendition::Utf8Narrow);
  testing::showText(console, "┌─ the menu\n  Type a name: ");
  EXPECT_EQ(console.readKey(), 'q');
  EXPECT_EQ(terminal.shown(), "\x1b[?1049h\x1b[H\x1b[2J" + sizeNotice({60, 20}) + "\x1b[H\x1b[2J" +
                                  sizeNotice({70, 30}) +
                                  "\x1b[H\x1b[2J┌─── the menu\n  Type a name: ");
}

// Escape pressed as the window shrinks: it is waiting when the notice goes up, so it was typed
// at the screen before and counts; the question it brings is the screen due at 80 x 24.
TEST(SmallTerminalTest, KeysTypedAsTheTerminalShrinksAreKept) {
  ScriptedTerminal terminal("", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  testing::showText(console, "editor");
  console.flush();
  terminal.setSize({70, 20});
  terminal.type("\x1b");
  terminal.resize({70, 20});
  terminal.pause();  // the Escape wait runs out
  terminal.resize({80, 24});
  terminal.type("y");
  EXPECT_EQ(console.readKey(), 27);
  console.print("\n  Quit to Menu? (y/n)");
  EXPECT_EQ(console.readKey(), 'y');
  EXPECT_TRUE(terminal.shown().ends_with("\x1b[H\x1b[2Jeditor\n  Quit to Menu? (y/n)"))
      << terminal.shown();
}

TEST(SmallTerminalTest, APipeIsNeverTooSmall) {
  ScriptedTerminal pipe("q");
  pipe.setSize({10, 5});
  Console console(pipe.device(), Rendition::Utf8Narrow);
  console.clearScreen();
  console.print("menu");
  EXPECT_EQ(console.readKey(), 'q');
  EXPECT_EQ(pipe.shown(), "\x1b[H\x1b[2Jmenu");
}

}  // namespace
}  // namespace torvin

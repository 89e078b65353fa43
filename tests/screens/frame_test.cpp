// A screen's text as draw functions write it: the console's bytes, and where the cursor ends.
#include "screens/frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "support/scripted_terminal.h"
#include "terminal/console.h"
#include "text/rendition.h"

namespace torvin {
namespace {

using testing::ScriptedTerminal;

// The same pieces printed straight to a console and into a frame that is then shown.
TEST(FrameTest, ShownFrameWritesWhatTheConsoleWouldHavePrinted) {
  for (Rendition rendition : {Rendition::Cp949, Rendition::Utf8Narrow, Rendition::Utf8Wide}) {
    ScriptedTerminal direct;
    ScriptedTerminal framed;
    {
      Console console(direct.device(), rendition);
      console.clearScreen();
      console.print("\n  Maze Size: 5 by 7\t\t\t");
      console.printRaw("na\xc3\xafve.mz");
      console.printf("\n   ┌%s△┐ %d", "──", 12);
      console.print("  ");
      console.print("  ");
      console.flush();
    }
    {
      Console console(framed.device(), rendition);
      Frame frame(console.rendition());
      frame.print("\n  Maze Size: 5 by 7\t\t\t");
      frame.printRaw("na\xc3\xafve.mz");
      frame.printf("\n   ┌%s△┐ %d", "──", 12);
      frame.printRepeated("  ", 2);
      frame.printRepeated("x", 0);
      showFrame(console, frame);
      console.flush();
    }
    EXPECT_EQ(framed.shown(), direct.shown()) << static_cast<int>(rendition);
  }
}

// Columns as the terminal counts them: one for ASCII, two for a glyph, tabs to the next stop,
// a raw name by its characters' widths.
TEST(FrameTest, CursorEndsWhereTheTextLeavesIt) {
  struct Row {
    const char* text;
    const char* raw;  // printed after text
    int row, column;
  };
  const Row rows[] = {
      {"", "", 0, 0},
      {"  Type a File Name: ", "", 0, 20},
      {"\n\n  ", "", 2, 2},
      {"   ┌──△┐", "", 0, 13},
      {"  Maze Size: 5 by 7\t\t\t", "", 0, 40},
      {"\tab\t", "", 0, 16},
      {"  File Name: ", "na\xc3\xafve.mz", 0, 21},
      {"  Quit to Menu? (y/n) y\n  ", "", 1, 2},
  };
  for (const Row& row : rows) {
    Frame frame(Rendition::Utf8Narrow);
    frame.print(row.text);
    frame.printRaw(row.raw);
    EXPECT_EQ(frame.row(), row.row) << row.text;
    EXPECT_EQ(frame.column(), row.column) << row.text;
  }
}

// A centred block moves down and right as a whole on a wide terminal: every line with text by the
// same columns, an empty line left empty; the cursor is counted with the move. Classic keeps it.
TEST(FrameTest, ACentredBlockStandsInTheMiddleOfAWideTerminal) {
  struct Row {
    std::optional<TerminalSize> size;
    const char* bytes;
    int row, column;
  };
  const Row rows[] = {
      {std::nullopt, "\n  Ver\n\n  ab", 3, 4},
      {TerminalSize{84, 28}, "\n\n\n    Ver\n\n    ab", 5, 6},
  };
  for (const Row& row : rows) {
    Frame frame(Rendition::Utf8Narrow, layoutFor(row.size));
    frame.centreBlock();
    frame.print("\n  Ver\n\n");
    frame.printRaw("  ab");
    EXPECT_EQ(frame.bytes(), row.bytes);
    EXPECT_EQ(frame.row(), row.row);
    EXPECT_EQ(frame.column(), row.column);
  }
}

// A resize moves a centred prompt, and the line being typed is drawn again after it where it now
// ends.
TEST(FrameTest, TheLineBeingTypedFollowsAPromptThatAResizeMoved) {
  ScriptedTerminal terminal("ab", true);
  terminal.resize({100, 30});
  terminal.type("c\r");
  Console console(terminal.device(), Rendition::Utf8Narrow);
  const ShownScreen prompt(console, [](Frame& frame) {
    frame.centreBlock();
    frame.print("  Name: ");
  });
  prompt.show();
  LineHistory names;
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "abc");
  const std::string& shown = terminal.shown();
  const std::string redrawn = "\x1b[H\x1b[2J\n\n\n            Name: ";
  const std::size_t at = shown.find(redrawn);
  ASSERT_NE(at, std::string::npos) << shown;
  EXPECT_NE(shown.find("\r\x1b[18Cab", at), std::string::npos) << shown.substr(at);
}

TEST(FrameTest, TheMouseChangesOnlyForAFrameThatAsks) {
  ScriptedTerminal terminal("", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  Frame asks(console.rendition());
  asks.reportMouse(true);
  showFrame(console, asks);
  EXPECT_TRUE(console.reportingMouse());
  showFrame(console, Frame(console.rendition()));
  EXPECT_TRUE(console.reportingMouse());
  Frame refuses(console.rendition());
  refuses.reportMouse(false);
  showFrame(console, refuses);
  EXPECT_FALSE(console.reportingMouse());
}

// A resize draws the screen from its state as it is then, with the line being typed after the
// frame's end; once the screen goes, the one registered before it is drawn again.
TEST(FrameTest, AShownScreenIsDrawnAgainFromItsStateUntilItGoes) {
  LineHistory names;
  ScriptedTerminal terminal("a", true);
  terminal.type("b");
  terminal.resize({100, 30});
  terminal.type("\r");
  terminal.resize({90, 30});
  terminal.type("c");
  Console console(terminal.device(), Rendition::Utf8Narrow);
  const ShownScreen menu(console, [](Frame& frame) { frame.print("┌ menu"); });
  {
    int moves = 0;
    const ShownScreen game(console,
                           [&moves](Frame& frame) { frame.printf("moves %d\n  Name: ", moves); });
    game.show();
    EXPECT_EQ(console.readKey(), 'a');
    moves = 5;  // not shown again: only the resize shows it
    EXPECT_EQ(console.readLine(names, kMaxLineLength), "b");
  }
  EXPECT_EQ(console.readKey(), 'c');
  const std::string& shown = terminal.shown();
  EXPECT_NE(shown.find("\x1b[H\x1b[2Jmoves 5\n  Name: \x1b[?2004h\r\x1b[8Cb"), std::string::npos)
      << shown;
  EXPECT_TRUE(shown.ends_with("\x1b[H\x1b[2J┌─ menu")) << shown;
}

}  // namespace
}  // namespace torvin

// The done protocol: where each way out of a menu leads, driven by key strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu.h"
#include "device/terminal_device.h"
#include "mazefile/maze_file.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/scripted_terminal.h"
#include "support/test_surroundings.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

using testing::columnOf;
using testing::screenLines;
using testing::ScriptedConsole;

// Runs the program's top loop on the keys; returns the frames and whether Exit ended it.
struct Session {
  std::vector<std::string> frames;
  bool exited = false;
};

Session runProgram(const std::string& keys, const MenuStart& start = {}) {
  ScriptedConsole s(keys);
  bool ranOut =
      s.run([&] { runMainMenuUntilExit(s.console(), testing::testSurroundings(), start); });
  return {s.frames(), !ranOut};
}

std::string title(const std::string& frame) {
  return screenLines(frame).at(7);
}
int boxLine(const std::string& frame) {
  auto lines = screenLines(frame);
  for (int i = 13; i <= 21; i += 4) {
    if (columnOf(lines[i], "┌") >= 0) return i;
  }
  return -1;
}

TEST(MenuFlowsTest, ExitLeavesTheLastScreenWithTheBoxOnExit) {
  Session up = runProgram("\x1b[A\r");
  EXPECT_TRUE(up.exited);
  ASSERT_EQ(up.frames.size(), 3u);  // Enter draws the screen once more before acting
  EXPECT_EQ(boxLine(up.frames[2]), 21);

  Session escape = runProgram("\x1b\x1b\r");  // Escape twice keeps the box on Exit
  EXPECT_TRUE(escape.exited);
  EXPECT_EQ(boxLine(escape.frames.back()), 21);

  Session around = runProgram("\x1b[B\x1b[B\x1b[B");  // back on New Game, nothing chosen
  EXPECT_FALSE(around.exited);
  EXPECT_EQ(boxLine(around.frames.back()), 13);
}

TEST(MenuFlowsTest, GoBackShowsTheMainMenuOnNewGame) {
  for (const char* keys : {"\r\x1b\r", "\x1b[B\r\x1b[A\r"}) {
    Session s = runProgram(keys);
    ASSERT_GE(s.frames.size(), 2u);
    EXPECT_EQ(columnOf(title(s.frames.back()), "ＴＯＲＶＩＮ"), 34) << keys;
    EXPECT_EQ(boxLine(s.frames.back()), 13) << keys;
  }
}

TEST(MenuFlowsTest, DifficultyScreenStartsOverAndEscapeGoesBack) {
  // New Game, Built-in Game, Right twice, Escape.
  Session s = runProgram("\r\r\x1b[C\x1b[C\x1b");
  ASSERT_EQ(s.frames.size(), 6u);
  EXPECT_EQ(columnOf(title(s.frames[2]), "ＤＩＦＦＩＣＵＬＴＹ"), 30);
  EXPECT_EQ(columnOf(screenLines(s.frames[4])[16], "┌"), 37);
  // Escape leads straight to the New Game menu, highlight on Built-in Game.
  EXPECT_EQ(columnOf(title(s.frames[5]), "ＮＥＷ  ＧＡＭＥ"), 32);
  EXPECT_EQ(boxLine(s.frames[5]), 13);
}

TEST(MenuFlowsTest, EscapeInAMenuOnlyMovesTheBox) {
  Session s = runProgram("\x1b[B\r\x1b");
  EXPECT_EQ(columnOf(title(s.frames.back()), "ＭＺ  ＥＤＩＴＯＲ"), 32);
  EXPECT_EQ(boxLine(s.frames.back()), 21);
}

// A start in a flow shows the flow's screen first, and its end leads where it leads from the
// menus; Exit then ends the program as ever.
TEST(MenuFlowsTest, AStartInAFlowEndsWhereTheMenusWouldLead) {
  // 5 x 5: the start on the left of row 1, the exit on the right of row 3.
  const ChosenMaze small{"maps/small.mz", decodeMaze("1 1 5 5\n15#0311130111110415").value()};
  const std::string win = "\x1b[C\x1b[C\x1b[C\x1b[B\x1b[B\x1b[C\r";
  const struct {
    const char* what;
    MenuStart::In in;
    bool withMaze;
    std::string keys;
    const char* firstShows;
    const char* thenTitle;
  } cases[] = {
      {"a game quit", MenuStart::In::Game, true, "\x1by", "Total Moves: 0", "ＮＥＷ  ＧＡＭＥ"},
      {"a game won", MenuStart::In::Game, true, win, "Total Moves: 0", "ＴＯＲＶＩＮ"},
      {"an edited maze", MenuStart::In::Editor, true, "\x1byn", "File Name: small.mz",
       "ＭＺ  ＥＤＩＴＯＲ"},
      {"a new maze", MenuStart::In::Editor, false, "\x1by", "Maze Size: [3] by 3",
       "ＭＺ  ＥＤＩＴＯＲ"},
  };
  for (const auto& c : cases) {
    MenuStart start;
    start.in = c.in;
    if (c.withMaze) start.maze = small;
    // Then Go Back (Escape, Enter) where a menu but the main menu follows, and Exit.
    const bool inMainMenu = std::string(c.thenTitle) == "ＴＯＲＶＩＮ";
    const std::string leave = inMainMenu ? "" : "\x1b\r";
    const Session s = runProgram(c.keys + leave + "\x1b\r", start);
    EXPECT_TRUE(s.exited) << c.what;
    ASSERT_GE(s.frames.size(), 4u) << c.what;
    EXPECT_NE(s.frames.front().find(c.firstShows), std::string::npos) << c.what;
    // The menu that follows, with the box on its first item, before any key acts on it.
    std::size_t first = 0;
    while (first < s.frames.size() && columnOf(title(s.frames[first]), c.thenTitle) < 0)
      ++first;
    ASSERT_LT(first, s.frames.size()) << c.what;
    EXPECT_EQ(boxLine(s.frames[first]), 13) << c.what;
    EXPECT_GE(columnOf(title(s.frames.back()), "ＴＯＲＶＩＮ"), 0) << c.what;
  }
}

// The file prompts share one history for as long as the menus run: a path typed at the Custom
// Game's prompt comes back with Up at Load Maze's, where Enter opens it again.
TEST(MenuFlowsTest, APathTypedAtOneFilePromptComesBackAtTheNext) {
  const std::string typed = "/nowhere/at/all.mz";
  testing::ScriptedTerminal terminal("\r\x1b[B\r" + typed + "\r\r" +  // Custom Game, back
                                         "\x1b\r\x1b[B\r\x1b[B\r" +   // to Load Maze
                                         "\x1b[A\r",
                                     true);
  {
    Console console(terminal.device(), Rendition::Utf8Narrow);
    EXPECT_THROW(runMainMenuUntilExit(console, testing::testSurroundings()), SessionEnded);
  }
  std::vector<std::string> frames;
  for (std::size_t at = terminal.shown().find(kClearAndHome); at != std::string::npos;) {
    const std::size_t next = terminal.shown().find(kClearAndHome, at + 1);
    frames.push_back(terminal.shown().substr(at, next - at));
    at = next;
  }
  int errors = 0;
  for (const std::string& frame : frames)
    errors += frame.find("  Error! ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(errors, 2);  // the path failed at both prompts
  ASSERT_FALSE(frames.empty());
  EXPECT_NE(frames.back().find("  Error! "), std::string::npos);
}

}  // namespace
}  // namespace torvin

// The game screen, byte for byte in code page 949, against its line and column plan.
#include <gtest/gtest.h>

#include <sstream>

#include "game/game_fixtures.h"
#include "game/game_screen.h"
#include "game/maze_game.h"
#include "support/scripted_console.h"
#include "text/glyphs.h"

namespace torvin {
namespace {

using testing::mazeFromRows;
using testing::ScriptedConsole;

// What the screen should show, written as the player sees it: the window as 19
// strings of 19 cells (" " blank or open, "X" wall, "@" player), the arrows and
// the panel's values.
struct Expected {
  std::vector<std::string> window;
  bool up = false, down = false, left = false, right = false;
  std::string name, size, location;
  int moves = 0;
};

// Each cell becomes two columns in code page 949, be it a glyph or two blanks, so a row of 19
// cells fills 38 columns.
std::string windowBody(const std::string& cells) {
  std::string body;
  for (char cell : cells)
    body += cell == 'X' ? "■" : cell == '@' ? "♂" : "  ";
  return body;
}

std::string panelText(const Expected& e, int line) {
  switch (line) {
    case 0:
      return "│  E-mail: see README";
    case 2:
      return "│  File Name: " + e.name;
    case 4:
      return "│  Maze Size: " + e.size;
    case 5:
      return "│  Location: " + e.location;
    case 6:
      return "│  Total Moves: " + std::to_string(e.moves);
    case 9:
      return e.right ? "▷" : "│";
    default:
      return "│";
  }
}

// The line plan: two blank lines, the top frame with the credit, 19 window lines
// (the panel beside the upper ten), the bottom frame without a line end.
std::string expectedScreen(const Expected& e) {
  // Nine dashes on both sides of one middle glyph make the 19 cells of the frame's width, with the
  // up or down arrow in the tenth.
  std::string frame9;
  for (int i = 0; i < 9; ++i)
    frame9 += "─";
  std::string text =
      "\n\n   ┌" + frame9 + (e.up ? "△" : "─") + frame9 + "┐  Developer: The TORVIN team\n";
  for (int line = 0; line < 19; ++line) {
    text += line == 9 && e.left ? "   ◁" : "   │";
    text += windowBody(e.window.at(static_cast<std::size_t>(line)));
    text += (line < 10 ? panelText(e, line) : "│") + "\n";
  }
  // The text is put together in UTF-8 and converted once at the end, so the result compares byte
  // for byte with the console's output.
  return renderText(text + "   └" + frame9 + (e.down ? "▽" : "─") + frame9 + "┘", Rendition::Cp949);
}

// In code page 949 every byte is one column, so byte offsets are columns.
void expectColumnPlan(const std::string& screen) {
  // Checks the layout apart from expectedScreen, so a mistake shared by the screen and that plan
  // still shows. The right frame starts at column 43: 3 blanks, 2 for the left frame and 38 for
  // the cells.
  std::vector<std::string> lines;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // 2 blank lines, the top frame, 19 window lines and the bottom frame make 23. A wrong count must
  // stop here, since the checks below index the lines directly.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 5), "   \xA6\xA3");
  EXPECT_EQ(lines[2].substr(43, 15), "\xA6\xA4  Developer: ");
  for (std::size_t i = 3; i < 22; ++i) {
    EXPECT_EQ(lines[i].substr(0, 3), "   ") << "line " << i + 1;
    std::string left = lines[i].substr(3, 2), right = lines[i].substr(43, 2);
    // Both sides may hold the plain frame or their arrow; which of them is right depends on the
    // maze and is left to the comparison with expectedScreen.
    EXPECT_TRUE(left == "\xA6\xA2" || left == "\xA2\xB7") << "line " << i + 1;
    EXPECT_TRUE(right == "\xA6\xA2" || right == "\xA2\xB9") << "line " << i + 1;
  }
  EXPECT_EQ(lines[22].substr(0, 5), "   \xA6\xA6");
  EXPECT_EQ(lines[22].substr(43, 2), "\xA6\xA5");
  for (const std::string& line : lines)
    EXPECT_LE(line.size(), 80u);
}

// Loads the maze, lets the change touch the game and returns the first frame drawn. The change
// comes after loading, so it overrides what loadMaze set up. It is a plain function pointer: a
// lambda passed here can't capture anything.
std::string drawn(const Maze& maze, const std::string& path = "maze.mz",
                  void (*change)(MazeGame&) = nullptr) {
  ScriptedConsole s("");
  MazeGame game;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
  // return a string.
  EXPECT_TRUE(game.loadMaze(path, maze));
  if (change != nullptr) change(game);
  drawGame(s.console(), game);
  return s.frames().at(0);
}

std::vector<std::string> blankLines(int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), std::string(19, ' '));
}

const std::vector<std::string> kSmallRows = {"1111111", "#000001", "1011101", "1000000", "1111111"};

// The 5 rows leave 14 of 19 lines blank, 7 above and 7 below; the 7 columns leave 12 cells, 6 on
// both sides.
TEST(GameScreenTest, SmallMazeSitsInTheWindowsMiddle) {
  Expected e;
  e.window = blankLines(7);
  for (const char* row : {"XXXXXXX", "@     X", "X XXX X", "X      ", "XXXXXXX"}) {
    e.window.push_back("      " + std::string(row) + "      ");
  }
  for (const std::string& line : blankLines(7))
    e.window.push_back(line);
  e.name = "small.mz";
  e.size = "5 by 7";
  e.location = "X= 0, Y= 1";
  std::string screen = drawn(mazeFromRows(kSmallRows), "/home/p/small.mz");
  EXPECT_EQ(screen, expectedScreen(e));
  expectColumnPlan(screen);
}

// An 18 x 18 maze leaves one spare row and one spare column, which can't be halved: the blank line
// comes before the maze and the blank cell before each row.
TEST(GameScreenTest, EvenSizedMazeLeavesTheExtraBlankAboveAndLeft) {
  Maze maze = testing::walledMaze(18, 18, 17, 3, 0, 9);
  Expected e;
  e.window = blankLines(1);
  for (int r = 0; r < 18; ++r) {
    std::string line = " ";
    for (int c = 0; c < 18; ++c) {
      char cell = maze.grid[static_cast<std::size_t>(r * 18 + c)];
      line += cell == kWallCell ? 'X' : cell == kStartCell ? '@' : ' ';
    }
    e.window.push_back(line);
  }
  e.name = "maze.mz";
  e.size = "18 by 18";
  e.location = "X= 3, Y= 17";
  std::string screen = drawn(maze);
  EXPECT_EQ(screen, expectedScreen(e));
  expectColumnPlan(screen);
}

// A 25 x 40 maze with a wall pattern that differs in every row and column.
Maze patternedMaze(int startRow, int startColumn) {
  Maze maze = testing::walledMaze(25, 40, startRow, startColumn, 0, 20);
  // The pattern stays off the border, so the start and the exit survive. One row further changes
  // the sum's remainder by 2 and one column further by 3, so a window drawn one cell off does not
  // match.
  for (int r = 1; r < 24; ++r) {
    for (int c = 1; c < 39; ++c) {
      if ((r * 7 + c * 3) % 5 == 0) maze.grid[static_cast<std::size_t>(r * 40 + c)] = kWallCell;
    }
  }
  return maze;
}

// The 19 x 19 part of the maze from the given corner. It counts on 40 columns and does no range
// check: for the 25 x 40 maze, top may be at most 6 and left at most 21.
std::vector<std::string> windowOf(const Maze& maze, int top, int left) {
  std::vector<std::string> window;
  for (int r = top; r < top + 19; ++r) {
    std::string line;
    for (int c = left; c < left + 19; ++c) {
      char cell = maze.grid[static_cast<std::size_t>(r * 40 + c)];
      line += cell == kWallCell ? 'X' : cell == kStartCell ? '@' : ' ';
    }
    window.push_back(line);
  }
  return window;
}

struct LargeCase {
  int startColumn;
  int left;
  bool leftArrow, rightArrow;
  const char* location;
};

class LargeMazeScreenTest : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargeMazeScreenTest, ShowsTheViewportWithArrowsWhereMoreLiesBeyond) {
  const LargeCase& c = GetParam();
  Maze maze = patternedMaze(24, c.startColumn);
  Expected e;
  // The start is on row 24, the last one, so the window shows the last 19 rows, 6 to 24: more lies
  // above and nothing below.
  e.window = windowOf(maze, 6, c.left);
  e.up = true;
  e.left = c.leftArrow;
  e.right = c.rightArrow;
  e.name = "big.mz";
  e.size = "25 by 40";
  e.location = c.location;
  std::string screen = drawn(maze, "big.mz");
  EXPECT_EQ(screen, expectedScreen(e));
  expectColumnPlan(screen);
}

// From column 0 the window shows columns 0 to 18 and more lies to the right; from column 39 it
// shows 21 to 39 and more lies to the left.
INSTANTIATE_TEST_SUITE_P(Windows, LargeMazeScreenTest,
                         ::testing::Values(LargeCase{0, 0, false, true, "X= 0, Y= 24"},
                                           LargeCase{39, 21, true, false, "X= 39, Y= 24"}));

TEST(GameScreenTest, DownArrowWhileRowsLieBelowAndMovesCounted) {
  Maze maze = patternedMaze(24, 0);
  std::string screen = drawn(maze, "big.mz", [](MazeGame& game) {
    // The window is moved to the top by hand while the player stays on row 24, outside it. No
    // player is drawn, yet the location still reads Y= 24.
    game.viewport.top = 0;
    game.viewport.bottom = 18;
    game.moves = 12345;
  });
  Expected e;
  e.window = windowOf(maze, 0, 0);
  e.down = e.right = true;
  e.name = "big.mz";
  e.size = "25 by 40";
  e.location = "X= 0, Y= 24";
  e.moves = 12345;
  EXPECT_EQ(screen, expectedScreen(e));
}

// Both separators end a path part. The long name keeps 17 columns, "a_very_long_maze_", and the
// two-column mark brings it to 19; a short name without a separator stays whole, blank included.
TEST(GameScreenTest, ShowsTheLastPathPartCutToNineteenColumns) {
  const Maze maze = testing::walledMaze(5, 5, 2, 0, 2, 4);
  const std::string frame = "\xA6\xA2  File Name: ";  // the right frame before it
  EXPECT_NE(drawn(maze, "/tmp/mazes\\a_very_long_maze_name.mz")
                .find(frame + "a_very_long_maze_\xA1\xA6\n"),
            std::string::npos);
  EXPECT_NE(drawn(maze, "Level 3").find(frame + "Level 3\n"), std::string::npos);
}

// The flag is set directly, without an Escape key. The question stands on the bottom frame's own
// line and ends the screen, with no line end after it.
TEST(GameScreenTest, QuitQuestionFollowsTheBottomCorner) {
  std::string screen =
      drawn(mazeFromRows(kSmallRows), "small.mz", [](MazeGame& game) { game.escaped = true; });
  const std::string tail = "\xA6\xA1\xA6\xA5  Quit to Menu? (y/n) ";
  ASSERT_GE(screen.size(), tail.size());
  EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail);
}

}  // namespace
}  // namespace torvin

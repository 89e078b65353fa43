// The editor and size screens, byte for byte in code page 949, against their line and column plans.
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/editor_screen.h"
#include "editor/maze_size_screen.h"
#include "keys/key_codes.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

using testing::cp949;
using testing::screenLines;
using testing::ScriptedConsole;

// Pieces such as "─" take several bytes in UTF-8, so the usual count-and-char string constructor
// can't repeat them; whole strings are appended instead. A count of zero gives an empty string.
std::string repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += piece;
  return text;
}

// The count must not be negative: it would convert to a huge size and the string constructor would
// throw.
std::string spaces(int count) {
  return std::string(count, ' ');
}

// Newlines go between lines and not after the last, so the result ends where the frame's last line
// ends. The pieces are UTF-8 and are converted once, here; callers pass unconverted text and
// compare the result with the raw frame.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i)
    text += (i ? "\n" : "") + lines[i];
  return cp949(text);
}

// Each "─" fills two screen columns, so 35 of them span the same width as the 70 spaces of
// kBlankLine: 35 maze cells of two columns each.
const std::string kTopFrame = "   ┌" + repeated("─", 35) + "┐";
const std::string kBottomFrame = "   └" + repeated("─", 35) + "┘";
const std::string kBlankLine = "   │" + spaces(70) + "│";

// Draws the editor once and returns the frame.
template <typename Prepare>
std::string drawn(Prepare prepare, ShowFileName showFileName = ShowFileName::No) {
  // There are no keys to read: the draw has to finish without asking for input.
  ScriptedConsole s("");
  MazeEditor editor;
  prepare(editor);
  drawEditor(s.console(), editor, showFileName);
  std::vector<std::string> frames = s.frames();
  // Any count of frames but one gives an empty string, which matches no expected screen.
  return frames.size() == 1 ? frames[0] : "";
}

// Puts the frame together from top to bottom: an empty line, size, location, top frame, 17 window
// lines, bottom frame and last line, 23 in all. screenLines counts the same lines one higher, so
// the top frame is its entry 4, window line n is entry 5 + n and the bottom frame is entry 22.
std::vector<std::string> editorLines(const std::string& size, const std::string& location,
                                     const std::vector<std::string>& window,
                                     const std::string& bottom = kBottomFrame,
                                     const std::string& last = "  ") {
  std::vector<std::string> lines{"", size, location, kTopFrame};
  lines.insert(lines.end(), window.begin(), window.end());
  lines.push_back(bottom);
  lines.push_back(last);
  return lines;
}

TEST(EditorScreenTest, New3x3MazeSitsInTheMiddleWithTheCursorOnTheCorner) {
  std::vector<std::string> window(17, kBlankLine);
  // Three rows leave 14 of the 17 lines blank, 7 above and 7 below; three columns leave 32 cells,
  // 16 on each side, which is 32 spaces. The cursor on a wall is drawn as ●.
  window[7] = "   │" + spaces(32) + "●■■" + spaces(32) + "│";
  window[8] = "   │" + spaces(32) + "■■■" + spaces(32) + "│";
  window[9] = window[8];
  const std::string want =
      joined(editorLines("  Maze Size: 3 by 3\t\t\t", "  Location: X= 0, Y= 0", window));
  EXPECT_EQ(drawn([](MazeEditor& e) { e.setUpMaze(3, 3); }), want);
}

// Once the history has let its oldest changes go for want of memory, the line under the window
// says so for as long as the maze is open; the quit question still takes the line.
TEST(EditorScreenTest, TheLineUnderTheWindowTellsOfAHistoryShortOfMemory) {
  std::vector<std::string> window(17, kBlankLine);
  // The two presses of Space cancel out, so the maze looks as new and only the last line differs
  // from the plain 3x3 screen.
  window[7] = "   │" + spaces(32) + "●■■" + spaces(32) + "│";
  window[8] = "   │" + spaces(32) + "■■■" + spaces(32) + "│";
  window[9] = window[8];
  const auto noteOnce = [](MazeEditor& e) {
    e.setUpMaze(3, 3);
    e.history = EditHistory(kMaxUndoSteps, 0);  // room for the newest step only
    e.applyKey(' ');                            // the start placed on the corner...
    e.applyKey(' ');                            // ...and taken away: the first step goes
  };
  const std::string note = "  Undo memory full: the oldest changes can no longer be undone";
  EXPECT_EQ(drawn(noteOnce),
            joined(editorLines("  Maze Size: 3 by 3\t\t\t", "  Location: X= 0, Y= 0", window,
                               kBottomFrame, note)));
  // Runs the same steps first, so the note is due when Escape raises the question; the frame must
  // still end with the question.
  const std::string asked = drawn([&](MazeEditor& e) {
    noteOnce(e);
    e.applyKey(kEscape);
  });
  EXPECT_TRUE(asked.ends_with(cp949("\n  Quit to Menu? (y/n) "))) << asked;
}

TEST(EditorScreenTest, FourRowMazeTakesWindowLinesSevenToTen) {
  std::vector<std::string> window(17, kBlankLine);
  // 6 columns: 15 blank cells left (30 columns), 14 right.
  const std::string row = "   │" + spaces(30) + "■○  ■  Ｅ" + spaces(28) + "│";
  for (int line = 7; line <= 10; ++line)
    window[line] = "   │" + spaces(30) + "■■■■■■" + spaces(28) + "│";
  window[8] = row;
  const std::string want =
      joined(editorLines("  Maze Size: 4 by 6\t\t\t", "  Location: X= 1, Y= 1", window));
  EXPECT_EQ(drawn([](MazeEditor& e) {
              testing::loadPicture(e, {"111111", "100100", "111111", "111111"});
              e.cursor = e.cellIndex(1, 1);
            }),
            want);
}

// A 20 x 40 maze whose cells tell their place: open where (row + 2 * column) % 3 == 0.
Maze countingMaze() {
  Maze maze = testing::wallMaze(20, 40);
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 40; ++column) {
      // Moving one row or one column changes the remainder, so a window that is off by one either
      // way shows a different line. Many border cells are open too, (0,0) among them, and the
      // expected lines draw them blank rather than as exits.
      if ((row + 2 * column) % 3 == 0) testing::setCell(maze, row, column, kOpenCell);
    }
  }
  return maze;
}

// Rebuilds the 35 cells shown from column `left` by the rule of countingMaze. With 40 columns in
// the maze, `left` may run from 0 to 5.
std::string countingLine(int row, int left) {
  std::string text;
  for (int column = left; column < left + 35; ++column) {
    text += (row + 2 * column) % 3 == 0 ? "  " : "■";
  }
  return text;
}

TEST(EditorScreenTest, ScrollingMazeShowsItsWindowAndArrows) {
  struct Case {
    struct {
      // Both ends are inclusive: 0 to 16 is 17 rows and 0 to 34 is 35 columns.
      int top, bottom, left, right;
    } window;
    std::string top, bottom, middle;
  };
  const std::string plainTop = kTopFrame;
  // The arrow takes the place of the middle piece, 17 + 1 + 17 = 35, so the frame keeps its width.
  const std::string arrowTop = "   ┌" + repeated("─", 17) + "△" + repeated("─", 17) + "┐";
  const std::string arrowBottom = "   └" + repeated("─", 17) + "▽" + repeated("─", 17) + "┘";
  const Case cases[] = {
      {{0, 16, 0, 34}, plainTop, arrowBottom, "   │" + countingLine(8, 0) + "▷"},
      {{3, 19, 5, 39}, arrowTop, kBottomFrame, "   ◁" + countingLine(11, 5) + "│"},
  };
  for (const Case& c : cases) {
    const std::string frame = drawn([&](MazeEditor& e) {
      e.setUpMaze(ChosenMaze{"x.mz", countingMaze()});
      e.viewport.top = c.window.top;
      e.viewport.bottom = c.window.bottom;
      e.viewport.left = c.window.left;
      e.viewport.right = c.window.right;
      // Row 19 is below the first window and column 0 is left of the second, so no cursor mark
      // disturbs the pattern.
      e.cursor = e.cellIndex(19, 0);  // out of sight
    });
    auto lines = screenLines(frame);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[4], cp949(c.top));
    EXPECT_EQ(lines[22], cp949(c.bottom));
    EXPECT_EQ(lines[13], cp949(c.middle));
    for (int line = 0; line < 17; ++line) {
      // This line carries the side arrow and was compared above as entry 13.
      if (line == 8) continue;
      EXPECT_EQ(lines[5 + line],
                cp949("   │" + countingLine(c.window.top + line, c.window.left) + "│"))
          << "window line " << line;
    }
  }
}

// Mazes of 17 or more rows fill all 17 lines, from row `top` when they scroll; each line
// holds the maze's columns, centred when fewer than 35.
TEST(EditorScreenTest, TallMazesFillEveryWindowLine) {
  struct Case {
    int rows, columns, top;
  };
  // The first maze fits the window exactly; the second scrolls at full width; the third scrolls
  // and is centred as well.
  for (const Case& c : {Case{17, 35, 0}, Case{30, 35, 5}, Case{30, 20, 5}}) {
    Maze maze = testing::wallMaze(c.rows, c.columns);
    for (int row = 1; row < c.rows - 1; ++row) {
      // The remainder keeps the open cell within columns 1 to columns - 2, off the border. It
      // moves with the row, so a line drawn from the wrong row shows: with 35 columns, row 5 opens
      // column 6.
      testing::setCell(maze, row, 1 + row % (c.columns - 2), kOpenCell);
    }
    const std::string frame = drawn([&](MazeEditor& e) {
      e.setUpMaze(ChosenMaze{"x.mz", maze});
      e.cursor = e.cellIndex(c.rows - 1, c.columns - 1);
      e.viewport.top = c.top;
      e.viewport.bottom = c.top + 16;
    });
    auto lines = screenLines(frame);
    // An odd blank cell goes to the left: 20 columns leave 15, split into (15 + 1) / 2 = 8 left
    // and 7 right.
    const int leftCells = (35 - c.columns + 1) / 2;
    for (int line = 0; line < 17; ++line) {
      const int row = c.top + line;
      std::string cells = spaces(2 * leftCells);
      for (int column = 0; column < c.columns; ++column) {
        // The cursor is in the bottom right corner, which is visible in the 17-row maze only; the
        // others show rows 5 to 21 of 30.
        const bool cursor = row == c.rows - 1 && column == c.columns - 1;
        const bool open = row > 0 && row < c.rows - 1 && column == 1 + row % (c.columns - 2);
        cells += open ? "  " : cursor ? "●" : "■";
      }
      cells += spaces(2 * (35 - leftCells - c.columns));
      EXPECT_EQ(lines[5 + line], cp949("   │" + cells + "│"))
          << c.rows << "x" << c.columns << " line " << line;
    }
  }
}

TEST(EditorScreenTest, FastModeMarksTheBottomFrame) {
  const std::string frame = drawn([](MazeEditor& e) {
    e.setUpMaze(3, 3);
    e.fastMode = true;
  });
  // The wide Ｒ and the space before it take the three columns of the usual margin, so the frame
  // doesn't shift.
  EXPECT_EQ(screenLines(frame)[22], cp949(" Ｒ└" + repeated("─", 35) + "┘"));
}

TEST(EditorScreenTest, LoadedMazeShowsItsShortenedFileNameAfterThreeTabs) {
  const std::string frame = drawn(
      [](MazeEditor& e) {
        testing::loadPicture(e, {"1#1", "101", "101"},
                             "/some/folder/thirty_characters_long_name.mz");
      },
      ShowFileName::Yes);
  auto lines = screenLines(frame);
  // The folder is dropped and the 30-character name is cut to its first 25 characters and the …
  // mark.
  EXPECT_EQ(lines[2], cp949("  Maze Size: 3 by 3\t\t\tFile Name: thirty_characters_long_na…"));
  EXPECT_EQ(lines[3], "  Location: X= 1, Y= 0");
  EXPECT_EQ(lines[12], cp949("   │" + spaces(32) + "■ⓢ■" + spaces(32) + "│"));
  EXPECT_EQ(lines[14], cp949("   │" + spaces(32) + "■Ｅ■" + spaces(32) + "│"));
}

TEST(EditorScreenTest, QuitQuestionEndsTheLastLine) {
  const std::string frame = drawn([](MazeEditor& e) {
    e.setUpMaze(3, 3);
    e.escaped = true;
  });
  EXPECT_EQ(screenLines(frame).back(), "  Quit to Menu? (y/n) ");
}

// Follows the line plan of editorLines, with an empty location line and an empty window.
std::string sizeFrame(const std::string& sizeLine, const std::string& last = "  ") {
  std::vector<std::string> lines{"", sizeLine, "", kTopFrame};
  for (int i = 0; i < 17; ++i)
    lines.push_back(kBlankLine);
  lines.push_back(kBottomFrame);
  lines.push_back(last);
  return joined(lines);
}

TEST(SizeScreenTest, FirstScreenAndTheQuitQuestion) {
  ScriptedConsole s("");
  SizeMenu menu;
  drawMazeSize(s.console(), menu, 3, 3);
  // The flush closes the first frame, so the two draws on one console are counted apart.
  s.console().flush();
  menu.cursor = 1;
  menu.escaped = true;
  drawMazeSize(s.console(), menu, 40, 276);
  auto frames = s.frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], sizeFrame("  Maze Size: [3] by 3"));
  EXPECT_EQ(frames[1], sizeFrame("  Maze Size: 40 by [276]", "  Quit to Menu? (y/n) "));
}

// Keys as the console gives them: an arrow is its code byte, the capital letter of that value,
// after a prefix byte.
TEST(SizeScreenTest, KeysChangeOnlyTheSelectedNumberWithinItsLimits) {
  const std::string up(1, static_cast<char>(kUp));
  const std::string down(1, static_cast<char>(kDown));
  const std::string left(1, static_cast<char>(kLeft));
  const std::string right(1, static_cast<char>(kRight));
  const std::string prefix(1, static_cast<char>(kExtendedPrefix));
  struct Case {
    int cursor, rows, columns;
    std::string keys;  // all but the last do nothing
    int wantCursor, wantRows, wantColumns;
  };
  // "]" adds ten and "[" takes ten away, held within 3 and 276: 267 + 10 = 277 becomes 276, and 12
  // - 10 = 2 becomes 3. Up and down step by one within the same limits. Left and right select the
  // other number, and left on the first number goes round to the second.
  const Case cases[] = {
      {0, 265, 3, "]", 0, 275, 3},
      {0, 266, 3, "]", 0, 276, 3},
      {0, 267, 3, "]", 0, 276, 3},
      {0, 14, 3, "[", 0, 4, 3},
      {0, 13, 3, "[", 0, 3, 3},
      {0, 12, 3, "[", 0, 3, 3},
      {0, 276, 3, prefix + up, 0, 276, 3},
      {0, 3, 3, prefix + down, 0, 3, 3},
      {0, 5, 3, "H", 0, 6, 3},
      {0, 5, 3, "P", 0, 4, 3},
      {1, 5, 3, prefix + up, 1, 5, 4},
      {1, 5, 100, "]", 1, 5, 110},
      {0, 5, 3, prefix + right, 1, 5, 3},
      {1, 5, 3, prefix + left, 0, 5, 3},
      {0, 5, 3, "K", 1, 5, 3},
      {0, 5, 3, "h 7p" + prefix + "Q]", 0, 15, 3},  // Page Down's code byte is "Q": nothing
  };
  for (const Case& c : cases) {
    SizeMenu menu;
    menu.cursor = c.cursor;
    int rows = c.rows;
    int columns = c.columns;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const bool last = i + 1 == c.keys.size();
      // Plain char is unsigned on some platforms; the cast makes a byte above 127 arrive as the
      // same negative value on all of them.
      EXPECT_EQ(menu.applyKey(static_cast<signed char>(c.keys[i]), rows, columns), last)
          << c.keys << " key " << i;
    }
    EXPECT_EQ(menu.cursor, c.wantCursor) << c.keys;
    EXPECT_EQ(rows, c.wantRows) << c.keys << " from " << c.rows;
    EXPECT_EQ(columns, c.wantColumns) << c.keys << " from " << c.columns;
    EXPECT_FALSE(menu.entered);
    EXPECT_FALSE(menu.escaped);
  }
}

TEST(SizeScreenTest, EnterAndEscapeOnlyRaiseTheirFlags) {
  for (int key : {kEnter, kEscape}) {
    SizeMenu menu;
    int rows = 7;
    int columns = 9;
    EXPECT_TRUE(menu.applyKey(key, rows, columns));
    EXPECT_EQ(menu.entered, key == kEnter);
    EXPECT_EQ(menu.escaped, key == kEscape);
    // Packs three values into one check: 7 * 100 + 9 + 0 * 10000 = 709 while rows, columns and
    // cursor are untouched.
    EXPECT_EQ(rows * 100 + columns + menu.cursor * 10000, 709);
  }
}

}  // namespace
}  // namespace torvin

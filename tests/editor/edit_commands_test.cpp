// The editor's keys: brushes on inner cells only, start and exit placement, moves and fast mode.
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/maze_flows.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

using testing::Editing;
using testing::kBothPlaced;
using testing::kExitPlaced;
using testing::kNothingPlaced;
using testing::kStartPlaced;
using testing::Picture;
using testing::pictureOf;
using testing::ScriptedConsole;

const Picture kWalls3{"111", "111", "111"};
const Picture kWalls7(7, "1111111");

TEST(EditCommandsTest, EveryBrushOnTheOnlyInnerCellOfA3x3MazeChangesOnlyThatCell) {
  struct Case {
    char key;
    char before, after;
  };
  const Case cases[] = {
      {'c', '1', '0'}, {'C', '1', '0'}, {'v', '1', '0'}, {'V', '1', '0'},
      {'x', '1', '0'}, {'X', '1', '0'}, {'e', '1', '0'}, {'E', '1', '0'},
      {'w', '0', '1'}, {'W', '0', '1'}, {'q', '1', '0'}, {'Q', '0', '1'},
  };
  for (const Case& c : cases) {
    Editing e({"111", std::string("1") + c.before + "1", "111"}, 1, 1);
    e.press(std::string(1, c.key));
    EXPECT_EQ(pictureOf(e.editor), (Picture{"111", std::string("1") + c.after + "1", "111"}))
        << c.key;
  }
}

TEST(EditCommandsTest, BrushesOnABorderCellChangeNothing) {
  const Picture open5{"11111", "10001", "10001", "10001", "11111"};
  for (char key : std::string("cCvVxXeEwWqQ")) {
    for (auto [row, column] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{4, 4}}) {
      Editing e(open5, row, column);
      e.press(std::string(1, key));
      EXPECT_EQ(pictureOf(e.editor), open5) << key << " at " << row << "," << column;
    }
  }
}

TEST(EditCommandsTest, BrushesSkipTheBorderAndNeverWrap) {
  struct Case {
    const char* name;
    Picture before;
    int row, column;
    char key;
    Picture after;
  };
  const Case cases[] = {
      {"X next to the left border",
       kWalls7,
       3,
       1,
       'X',
       {"1111111", "1011111", "1011111", "1000111", "1011111", "1011111", "1111111"}},
      {"C at (2,1) of 10x10",
       Picture(10, "1111111111"),
       2,
       1,
       'C',
       {"1111111111", "1111111111", "1000111111", "1111111111", "1111111111", "1111111111",
        "1111111111", "1111111111", "1111111111", "1111111111"}},
      {"E in a corner",
       kWalls7,
       1,
       5,
       'E',
       {"1111111", "1110001", "1110001", "1110001", "1111111", "1111111", "1111111"}},
      {"v",
       kWalls7,
       3,
       3,
       'v',
       {"1111111", "1111111", "1110111", "1110111", "1110111", "1111111", "1111111"}},
      {"q on a mixed block keeps the start",
       {"1s111", "10101", "11011", "10101", "1e111"},
       2,
       2,
       'Q',
       {"1s111", "11011", "10101", "11011", "1e111"}},
  };
  for (const Case& c : cases) {
    Editing e(c.before, c.row, c.column);
    const Placement placed = e.editor.placed;
    e.press(std::string(1, c.key));
    EXPECT_EQ(pictureOf(e.editor), c.after) << c.name;
    EXPECT_EQ(e.editor.placed, placed) << c.name;
  }
}

TEST(EditCommandsTest, InvertingTwiceRestoresTheBlock) {
  const Picture mixed{"1111111", "1010011", "1101101", "1000111", "1011001", "1110101", "1111111"};
  for (char key : {'q', 'Q'}) {
    Editing e(mixed, 3, 3);
    e.press(std::string(1, key));
    EXPECT_NE(pictureOf(e.editor), mixed);
    e.press(std::string(1, key));
    EXPECT_EQ(pictureOf(e.editor), mixed) << key;
  }
}

// The edit loop reads keys from the console as it decodes them.
TEST(EditCommandsTest, PageDownInvertsA5x5BlockLikeCapitalQ) {
  Editing e(kWalls7, 3, 3);
  ScriptedConsole s("\x1b[6~");
  s.run([&] { editKey(s.console(), e.editor); });
  EXPECT_EQ(pictureOf(e.editor),
            (Picture{"1111111", "1000001", "1000001", "1000001", "1000001", "1000001", "1111111"}));
}

TEST(EditCommandsTest, SpaceWalksThePlacementTable) {
  // Cells of a 5x5 maze: three border walls A, B, C, an open border cell O, an inner cell I.
  const Picture start{"11111", "10001", "10001", "10001", "11011"};
  struct Step {
    int row, column;
    char cell;         // the cell after Space
    Placement placed;  // placed after Space
  };
  const Step steps[] = {
      {0, 1, 's', kStartPlaced},    // A, nothing placed: start
      {0, 3, 'e', kBothPlaced},     // B, start placed: exit
      {2, 0, '1', kBothPlaced},     // C, both placed: nothing
      {4, 2, '0', kBothPlaced},     // O, an open border cell: nothing
      {0, 1, '1', kExitPlaced},     // the start goes, the exit stays
      {2, 0, 's', kBothPlaced},     // C, exit placed: start
      {0, 3, '1', kStartPlaced},    // the exit goes
      {0, 1, 'e', kBothPlaced},     // A, start placed: exit
      {2, 0, '1', kExitPlaced},     // the start goes
      {0, 1, '1', kNothingPlaced},  // the exit goes: nothing placed
      {2, 2, '1', kNothingPlaced},  // inner open cell: wall
      {2, 2, '0', kNothingPlaced},  // and open again
  };
  Editing e(start);
  EXPECT_EQ(e.editor.placed, kExitPlaced);  // the open border cell is the exit
  e.press(" ");                             // (0,0) is a border wall: it becomes the start
  EXPECT_EQ(e.editor.placed, kBothPlaced);
  e.press(" ");
  e.editor.cursor = e.editor.cellIndex(4, 2);
  e.press(" ");  // the exit becomes a wall: nothing placed, no open border cell left
  ASSERT_EQ(e.editor.placed, kNothingPlaced);
  for (const Step& step : steps) {
    e.editor.cursor = e.editor.cellIndex(step.row, step.column);
    if (step.row == 4 && step.column == 2) e.editor.grid[e.editor.cursor] = kOpenCell;
    e.press(" ");
    EXPECT_EQ(e.editor.grid[e.editor.cursor], step.cell) << step.row << "," << step.column;
    EXPECT_EQ(e.editor.placed, step.placed) << step.row << "," << step.column;
  }
}

TEST(EditCommandsTest, MovesStopAtTheEdgesAndFastModeStepsTen) {
  struct Case {
    bool fast;
    int row, column;
    char key;
    int wantRow, wantColumn;
  };
  const Case cases[] = {
      {false, 0, 0, 'H', 0, 0},     {false, 0, 0, 'K', 0, 0},  {false, 29, 39, 'P', 29, 39},
      {false, 29, 39, 'M', 29, 39}, {false, 5, 5, 'P', 6, 5},  {false, 5, 5, 'M', 5, 6},
      {true, 12, 4, 'H', 2, 4},     {true, 5, 4, 'H', 0, 4},   {true, 20, 4, 'P', 29, 4},
      {true, 19, 4, 'P', 29, 4},    {true, 3, 4, 'P', 13, 4},  {true, 3, 10, 'K', 3, 0},
      {true, 3, 9, 'K', 3, 0},      {true, 3, 29, 'M', 3, 39}, {true, 3, 30, 'M', 3, 39},
      {true, 3, 29, 'K', 3, 19},
  };
  for (const Case& c : cases) {
    Editing e(Picture(30, std::string(40, '1')), c.row, c.column);
    e.editor.fastMode = c.fast;
    e.press(std::string(1, c.key));
    EXPECT_EQ(e.editor.cursor, e.editor.cellIndex(c.wantRow, c.wantColumn))
        << "fast " << c.fast << " " << c.key << " from " << c.row << "," << c.column;
  }
}

TEST(EditCommandsTest, TheWindowFollowsTheCursor) {
  Editing e(Picture(30, std::string(40, '1')));
  e.press("PPPPPPPP");  // row 8: the window still starts at row 0
  EXPECT_EQ(e.editor.viewport.top, 0);
  e.press("P");
  EXPECT_EQ(e.editor.viewport.top, 1);
  EXPECT_EQ(e.editor.viewport.bottom, 17);
  e.press("rPPP");  // fast: row 29, the window at the bottom
  EXPECT_EQ(e.editor.viewport.bottom, 29);
  e.press("MM");  // column 20
  EXPECT_EQ(e.editor.viewport.left, 3);
  EXPECT_EQ(e.editor.viewport.right, 37);
}

TEST(EditCommandsTest, KeysThatAreNoCommandsAreReadPast) {
  Editing e(kWalls3, 1, 1);
  ScriptedConsole s("hR5\r\x1b[5~");  // Page Up's code byte is 73 ("I"): no command
  EXPECT_TRUE(s.run([&] { editKey(s.console(), e.editor); }));  // ran out without returning
  EXPECT_EQ(pictureOf(e.editor), kWalls3);
  EXPECT_EQ(e.editor.cursor, 4);
  EXPECT_FALSE(e.editor.fastMode);
  EXPECT_FALSE(e.editor.escaped);

  Editing more(kWalls3, 1, 1);
  ScriptedConsole keys("9Hr\x1b");
  editKey(keys.console(), more.editor);
  EXPECT_EQ(more.editor.cursor, 1);  // "H" moved up
  editKey(keys.console(), more.editor);
  EXPECT_TRUE(more.editor.fastMode);
  editKey(keys.console(), more.editor);
  EXPECT_TRUE(more.editor.escaped);
  EXPECT_EQ(more.editor.cursor, 1);
  EXPECT_EQ(pictureOf(more.editor), kWalls3);
}

}  // namespace
}  // namespace torvin

// Setting up the editor: new mazes of walls, loaded mazes with their start and exit, first windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/editor_fixture.h"

namespace torvin {
namespace {

using testing::kBothPlaced;
using testing::kExitPlaced;
using testing::kNothingPlaced;
using testing::kStartPlaced;
using testing::loadPicture;
using testing::setCell;
using testing::wallMaze;

// Fields not named in these initialisers keep their defaults, so each constant states just the
// directions that scroll.
constexpr ScrollFlags kNoScroll{};
constexpr ScrollFlags kRowsScroll{.rows = true};
constexpr ScrollFlags kColumnsScroll{.columns = true};
constexpr ScrollFlags kBothScroll{.rows = true, .columns = true};

// Both ends are included: 0 to 16 is 17 rows and 0 to 34 is 35 columns.
struct Window {
  ScrollFlags flags;
  int top, bottom, left, right;
};

void expectWindow(const MazeEditor& editor, Window want) {
  EXPECT_EQ(editor.scrollFlags, want.flags);
  EXPECT_EQ(editor.viewport.top, want.top);
  EXPECT_EQ(editor.viewport.bottom, want.bottom);
  EXPECT_EQ(editor.viewport.left, want.left);
  EXPECT_EQ(editor.viewport.right, want.right);
}

TEST(MazeSetupTest, NewMazeIsAllWallsWithTheWindowAtTheTopLeft) {
  struct Case {
    int rows, columns;
    Window window;
  };
  // 17 by 35 just fits, and one more row or column turns on scrolling in that direction alone. The
  // window keeps its full extent even for a 3 by 3 maze, so its bottom and right may lie beyond
  // the grid.
  const Case cases[] = {
      {3, 3, {kNoScroll, 0, 16, 0, 34}},       {17, 35, {kNoScroll, 0, 16, 0, 34}},
      {18, 35, {kRowsScroll, 0, 16, 0, 34}},   {17, 36, {kColumnsScroll, 0, 16, 0, 34}},
      {276, 276, {kBothScroll, 0, 16, 0, 34}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << "x" << c.columns);
    MazeEditor editor;
    editor.setUpMaze(c.rows, c.columns);
    // The cast comes before the multiplication, so the product is computed as std::size_t and
    // matches the type of size().
    EXPECT_EQ(editor.grid.size(), static_cast<std::size_t>(c.rows) * c.columns);
    EXPECT_TRUE(std::all_of(editor.grid.begin(), editor.grid.end(),
                            [](char cell) { return cell == kWallCell; }));
    // With no start to go to, the cursor begins on cell 0, the top left corner.
    EXPECT_EQ(editor.cursor, 0);
    EXPECT_EQ(editor.placed, kNothingPlaced);
    EXPECT_FALSE(editor.fastMode);
    expectWindow(editor, c.window);
  }
}

TEST(MazeSetupTest, LoadedMazeOpensCentredOnItsStart) {
  struct Case {
    int row, column;
    Window window;
  };
  // The window starts 8 rows above and 17 columns left of the start, held between 0 and the last
  // position that fits, which is 40 - 17 = 23 for rows and 50 - 35 = 15 for columns. Row 30 gives
  // 22, column 49 would give 32 and is held at 15, and row 39 would give 31 and is held at 23.
  // Rows 9 and 8 lie on either side of the upper limit, giving 1 and 0.
  const Case cases[] = {
      {30, 49, {kBothScroll, 22, 38, 15, 49}},
      {39, 0, {kBothScroll, 23, 39, 0, 34}},
      {9, 0, {kBothScroll, 1, 17, 0, 34}},
      {8, 0, {kBothScroll, 0, 16, 0, 34}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start at " << c.row << "," << c.column);
    Maze maze = wallMaze(40, 50);
    setCell(maze, c.row, c.column, kStartCell);
    // An open cell on the border is all that marks an exit in a loaded maze; the editor turns it
    // into its own exit code.
    setCell(maze, 0, 20, kOpenCell);
    MazeEditor editor;
    editor.setUpMaze(ChosenMaze{"maze.mz", maze});
    EXPECT_EQ(editor.cursor, editor.cellIndex(c.row, c.column));
    EXPECT_EQ(editor.grid[editor.cursor], kEditorStart);
    EXPECT_EQ(editor.grid[editor.cellIndex(0, 20)], kEditorExit);
    EXPECT_EQ(editor.placed, kBothPlaced);
    expectWindow(editor, c.window);
  }
}

TEST(MazeSetupTest, TheLastOpenBorderCellInScanOrderBecomesTheExit) {
  MazeEditor editor;
  // Two border cells are open, and a maze has one exit. The one passed over stays an ordinary open
  // cell, and the "#" in the top row becomes the editor's start.
  loadPicture(editor, {
                          "11#11",
                          "01011",
                          "11001",
                          "10111",
                      });
  // The left column's (1, 0) comes before the bottom row's (3, 1) in the scan.
  EXPECT_EQ(testing::pictureOf(editor), (std::vector<std::string>{
                                            "11s11",
                                            "01011",
                                            "11001",
                                            "1e111",
                                        }));
  // The start's index, counted along the rows: row 0, column 2.
  EXPECT_EQ(editor.cursor, 2);
}

TEST(MazeSetupTest, FileWithoutStartOrExitMarksNothingItDoesNotHold) {
  struct Case {
    std::vector<std::string> picture;
    Placement placed;
    int cursor;
  };
  // Position decides as much as the code does: "#" and "0" count as start and exit on the border
  // and mean nothing inside it. The cursor goes to the start if there is one and otherwise stays
  // at 0, even when an exit was found.
  const Case cases[] = {
      {{"111", "101", "111"}, kNothingPlaced, 0},  // inner "0" only: neither
      {{"111", "1#1", "111"}, kNothingPlaced, 0},  // a "#" inside the border is no start
      {{"1#1", "101", "111"}, kStartPlaced, 1},
      {{"111", "101", "101"}, kExitPlaced, 0},
  };
  for (const Case& c : cases) {
    MazeEditor editor;
    loadPicture(editor, c.picture);
    EXPECT_EQ(editor.placed, c.placed) << c.picture[0] << c.picture[1] << c.picture[2];
    EXPECT_EQ(editor.cursor, c.cursor);
    // Exactly one is required, so a second mark fails as surely as a missing one.
    const bool hasStart = std::count(editor.grid.begin(), editor.grid.end(), kEditorStart) == 1;
    const bool hasExit = std::count(editor.grid.begin(), editor.grid.end(), kEditorExit) == 1;
    EXPECT_EQ(hasStart, c.placed.start);
    EXPECT_EQ(hasExit, c.placed.exit);
    // A cursor left at 0 for want of a start must not lead to cell 0 being marked as one.
    EXPECT_NE(editor.grid[0], kEditorStart);
  }
}

TEST(MazeSetupTest, LoadedMazeOfOtherCodesAndNarrowSizesKeepsInBounds) {
  MazeEditor editor;
  // In a single row the neighbours above and below do not exist, so setup must not reach for them.
  // "0" becomes the exit and "#" the start, while "A" and "Z", which are no maze codes, are kept
  // as they are.
  loadPicture(editor, {"1A0#Z"});  // one row: every cell is on the border
  EXPECT_EQ(testing::pictureOf(editor), std::vector<std::string>{"1AesZ"});
  EXPECT_EQ(editor.placed, kBothPlaced);
  // One row of five cells is far smaller than the window, so neither direction scrolls.
  EXPECT_EQ(editor.scrollFlags, kNoScroll);
}

}  // namespace
}  // namespace torvin

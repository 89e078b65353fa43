// Loading a game: the first window and scroll flags, the border scan and the name shown.
#include "game/maze_game.h"

#include <gtest/gtest.h>

#include "game/game_fixtures.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

using testing::ScriptedConsole;
using testing::walledMaze;

constexpr ScrollFlags kNoScroll{};
constexpr ScrollFlags kRowsScroll{.rows = true};
constexpr ScrollFlags kColumnsScroll{.columns = true};
constexpr ScrollFlags kBothScroll{.rows = true, .columns = true};

struct FirstWindow {
  int rows, columns, startRow, startColumn;
  ScrollFlags scrollFlags;
  int top, bottom, left, right;
};

class FirstWindowTest : public ::testing::TestWithParam<FirstWindow> {};

TEST_P(FirstWindowTest, FollowsTheStartOnlyWhereTheMazeIsLargerThanTheWindow) {
  const FirstWindow& w = GetParam();
  ScriptedConsole s("");
  MazeGame game(s.console());
  // The exit sits on the top row, away from every start in the table.
  ASSERT_TRUE(
      game.loadMaze("a.mz", walledMaze(w.rows, w.columns, w.startRow, w.startColumn, 0, 1)));
  EXPECT_EQ(game.position, game.cellIndex(w.startRow, w.startColumn));
  EXPECT_EQ(game.exit, game.cellIndex(0, 1));
  EXPECT_EQ(game.moves, 0);
  EXPECT_FALSE(game.escaped);
  EXPECT_EQ(game.scrollFlags, w.scrollFlags);
  EXPECT_EQ(game.viewport.top, w.top);
  EXPECT_EQ(game.viewport.bottom, w.bottom);
  EXPECT_EQ(game.viewport.left, w.left);
  EXPECT_EQ(game.viewport.right, w.right);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstWindowTest,
                         ::testing::Values(
                             // rows cols start          flags           top bottom left right
                             FirstWindow{19, 19, 18, 0, kNoScroll, 0, 18, 0, 18},
                             FirstWindow{20, 19, 15, 0, kRowsScroll, 1, 19, 0, 18},
                             FirstWindow{19, 20, 18, 15, kColumnsScroll, 0, 18, 1, 19},
                             FirstWindow{25, 40, 24, 0, kBothScroll, 6, 24, 0, 18},
                             FirstWindow{25, 40, 10, 0, kBothScroll, 1, 19, 0, 18},
                             FirstWindow{25, 40, 9, 0, kBothScroll, 0, 18, 0, 18},
                             FirstWindow{25, 40, 15, 0, kBothScroll, 6, 24, 0, 18},
                             FirstWindow{25, 40, 24, 39, kBothScroll, 6, 24, 21, 39}));

struct Cell {
  int row, column;
};

struct BorderCase {
  const char* what;
  std::vector<Cell> openCells;  // opened in a 9 x 12 maze of walls, in this order
  std::vector<Cell> startCells;
  std::optional<Cell> exit, start;
};

class BorderScanTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(BorderScanTest, TakesTheLastMatchInScanOrder) {
  const BorderCase& c = GetParam();
  Maze maze{9, 12, std::vector<char>(9 * 12, kWallCell)};
  for (Cell cell : c.openCells)
    maze.grid[cell.row * 12 + cell.column] = kOpenCell;
  for (Cell cell : c.startCells)
    maze.grid[cell.row * 12 + cell.column] = kStartCell;
  BorderCells found = scanBorder(maze);
  auto index = [](std::optional<Cell> cell) {
    return cell ? std::optional<int>(cell->row * 12 + cell->column) : std::nullopt;
  };
  EXPECT_EQ(found.exit, index(c.exit)) << c.what;
  EXPECT_EQ(found.start, index(c.start)) << c.what;
  EXPECT_EQ(unplayableReason(maze).ok(), c.exit && c.start) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BorderScanTest,
    ::testing::Values(
        BorderCase{
            "bottom row beats left column", {{8, 3}, {4, 0}}, {{2, 11}}, Cell{8, 3}, Cell{2, 11}},
        BorderCase{
            "bottom beats top in one column", {{0, 5}, {8, 5}}, {{2, 0}}, Cell{8, 5}, Cell{2, 0}},
        BorderCase{
            "higher column beats bottom row", {{0, 7}, {8, 5}}, {{2, 0}}, Cell{0, 7}, Cell{2, 0}},
        BorderCase{"sides: highest row, then right",
                   {{6, 0}, {3, 11}, {6, 11}},
                   {{0, 4}},
                   Cell{6, 11},
                   Cell{0, 4}},
        BorderCase{"inner cells are neither", {{4, 4}}, {{4, 5}}, std::nullopt, std::nullopt},
        BorderCase{"two starts: the last wins", {{8, 1}}, {{8, 9}, {3, 0}}, Cell{8, 1}, Cell{8, 9}},
        BorderCase{"no start", {{0, 4}}, {}, Cell{0, 4}, std::nullopt},
        BorderCase{"no exit", {}, {{0, 4}}, std::nullopt, Cell{0, 4}}));

TEST(MazeGameTest, RefusesAMazeWithoutStartOrExit) {
  ScriptedConsole s("");
  MazeGame game(s.console());
  Maze noExit = testing::mazeFromRows({"111", "#01", "111"});
  EXPECT_FALSE(game.loadMaze("a.mz", noExit));
  EXPECT_EQ(unplayableReason(noExit).reason(), "The maze has no start or no exit");
  EXPECT_EQ(unplayableReason(Maze{2, 2, {'0'}}).reason(), "The maze has no cells");
  EXPECT_EQ(scanBorder(Maze{2, 2, {'0'}}).exit, std::nullopt);
}

TEST(MazeGameTest, ShowsTheLastPathPartCutToNineteenColumns) {
  ScriptedConsole s("");
  MazeGame game(s.console());
  ASSERT_TRUE(game.loadMaze("/tmp/mazes\\a_very_long_maze_name.mz", walledMaze(5, 5, 2, 0, 2, 4)));
  EXPECT_EQ(game.fileName, "a_very_long_maze_\xA1\xA6");
  ASSERT_TRUE(game.loadMaze("Level 3", walledMaze(5, 5, 2, 0, 2, 4)));
  EXPECT_EQ(game.fileName, "Level 3");
}

}  // namespace
}  // namespace torvin

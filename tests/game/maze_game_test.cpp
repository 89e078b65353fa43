// Loading a game: the first window and scroll flags, the start and the exit.
#include "game/maze_game.h"

#include <gtest/gtest.h>

#include "game/game_fixtures.h"

namespace torvin {
namespace {

using testing::walledMaze;

// A flag is set for a direction in which the maze has more than the window's 19 cells: 19 does not
// scroll, 20 does.
constexpr ScrollFlags kNoScroll{};
constexpr ScrollFlags kRowsScroll{.rows = true};
constexpr ScrollFlags kColumnsScroll{.columns = true};
constexpr ScrollFlags kBothScroll{.rows = true, .columns = true};

// A maze's size and start, and the window expected after loading. The edges are inclusive, so 0 to
// 18 is a full window of 19.
struct FirstWindow {
  int rows, columns, startRow, startColumn;
  ScrollFlags scrollFlags;
  int top, bottom, left, right;
};

class FirstWindowTest : public ::testing::TestWithParam<FirstWindow> {};

TEST_P(FirstWindowTest, FollowsTheStartOnlyWhereTheMazeIsLargerThanTheWindow) {
  const FirstWindow& w = GetParam();
  MazeGame game;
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

// Where the maze scrolls, the start is put nine cells from the window's first edge, as far as the
// maze allows. Of 25 rows, start row 10 gives top 1 and row 9 gives 0; row 15 gives 6, the last
// top possible (25 - 19), and row 24 stays at 6 too. With 20 rows the limit is 1, so row 15 gives
// 1.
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

// The start is the one opening in this maze's border, so there is no exit to reach. After the
// refusal the game must not count as won, even though nothing was loaded.
TEST(MazeGameTest, RefusesAMazeWithoutStartOrExit) {
  MazeGame game;
  EXPECT_FALSE(game.loadMaze("a.mz", testing::mazeFromRows({"111", "#01", "111"})));
  EXPECT_FALSE(game.won());
}

// A new window size rebuilds the window around the player, the player's row on the middle line
// where the maze's edges allow; the same size leaves a window as the player's steps moved it.
TEST(MazeGameTest, TheWindowFitsTheTerminalAndCentresOnThePlayer) {
  MazeGame game;
  ASSERT_TRUE(game.loadMaze("big", testing::serpentineMaze(275)));
  game.position = game.cellIndex(137, 100);
  game.fitWindow(layoutFor(TerminalSize{120, 40}));
  EXPECT_EQ(game.viewport.windowRows(), 35);
  EXPECT_EQ(game.viewport.windowColumns(), 39);
  EXPECT_EQ(game.viewport.top, 137 - 17);
  EXPECT_EQ(game.viewport.left, 100 - 19);
  EXPECT_EQ(game.scrollFlags, kBothScroll);

  game.viewport.recentreOn(game.cellIndex(20, 20), game.rows, game.columns);
  const Viewport stepped = game.viewport;
  game.fitWindow(layoutFor(TerminalSize{120, 40}));
  EXPECT_EQ(game.viewport.top, stepped.top);
  EXPECT_EQ(game.viewport.left, stepped.left);

  game.fitWindow(layoutFor(TerminalSize{80, 24}));
  EXPECT_EQ(game.viewport.windowRows(), 19);
  EXPECT_EQ(game.viewport.windowColumns(), 19);
  EXPECT_EQ(game.viewport.top, 137 - 9);
  EXPECT_EQ(game.viewport.left, 100 - 9);

  // A maze smaller than the window keeps its place in the middle of the classic window.
  MazeGame small;
  ASSERT_TRUE(small.loadMaze("small", testing::serpentineMaze(15)));
  small.fitWindow(layoutFor(TerminalSize{300, 100}));
  EXPECT_EQ(small.viewport.windowRows(), 19);
  EXPECT_EQ(small.viewport.windowColumns(), 19);
  EXPECT_EQ(small.scrollFlags, kNoScroll);
}

}  // namespace
}  // namespace torvin

// The shortest way from start to exit under the player's moves, on mazes drawn as pictures.
#include "game/shortest_way.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/game_fixtures.h"
#include "game/maze_game.h"

namespace torvin {
namespace {

struct WayCase {
  const char* name;
  Maze maze;  // its border "#" is the start, its last open border cell the exit
  std::optional<int> steps;
};

class ShortestWayTest : public ::testing::TestWithParam<WayCase> {};

TEST_P(ShortestWayTest, CountsTheStepsOfTheShortestWay) {
  const WayCase& c = GetParam();
  BorderCells border = scanBorder(c.maze);
  ASSERT_TRUE(border.start && border.exit) << c.name;
  EXPECT_EQ(shortestWay(c.maze.rows, c.maze.columns, c.maze.grid, *border.start, *border.exit),
            c.steps)
      << c.name;
}

using testing::mazeFromRows;

INSTANTIATE_TEST_SUITE_P(
    Mazes, ShortestWayTest,
    ::testing::Values(
        WayCase{"StraightCorridor", mazeFromRows({"11111", "#0000", "11111"}), 4},
        WayCase{"RoundAWallInTheWay", mazeFromRows({"1111111", "#001000", "1000001", "1111111"}),
                8},
        WayCase{"TheShorterOfTwoWays",
                mazeFromRows({"11111111", "#0000000", "10111101", "10000001", "11111111"}), 7},
        WayCase{"TheLongWayWhenTheShortIsClosed",
                mazeFromRows({"11111111", "#0001000", "10111101", "10000001", "11111111"}), 11},
        // Cell by cell the exit follows the start, but the edge stops the player.
        WayCase{"NoStepFromARowEndToTheNextRow", mazeFromRows({"1111", "100#", "0011", "1111"}), 4},
        WayCase{"OnlyAWallBlocks", mazeFromRows({"11111", "#0x20", "11111"}), 4},
        WayCase{"WalledOff", mazeFromRows({"1111", "#100", "1111"}), std::nullopt},
        // 274 steps along the first corridor, then 136 times two steps down and 273
        // back along the next one, and the last step onto the border.
        WayCase{"LargestMazeWithOneWindingWay", testing::serpentineMaze(kMaxMazeSide),
                274 + 136 * 275 + 1}),
    [](const ::testing::TestParamInfo<WayCase>& tested) { return std::string(tested.param.name); });

TEST(ShortestWayTest, RefusesCellsAndGridsThatDoNotFit) {
  Maze maze = mazeFromRows({"111", "#00", "111"});
  EXPECT_EQ(shortestWay(3, 3, maze.grid, 3, 5), 2);
  EXPECT_EQ(shortestWay(3, 3, maze.grid, 3, 9), std::nullopt);
  EXPECT_EQ(shortestWay(3, 3, maze.grid, -1, 5), std::nullopt);
  EXPECT_EQ(shortestWay(3, 4, maze.grid, 3, 5), std::nullopt);
}

}  // namespace
}  // namespace torvin

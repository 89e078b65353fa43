// The shortest way from start to exit under the player's moves, on mazes drawn as pictures.
#include "maze/shortest_way.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "game/game_fixtures.h"
#include "maze/border.h"

namespace torvin {
namespace {

struct WayCase {
  const char* name;
  Maze maze;  // its border "#" is the start, its last open border cell the exit
  std::optional<int> steps;
};

// Each step of the way goes to a neighbour in the grid, never through a row's end, and
// into a cell that is not a wall.
void expectStepsOfThePlayer(const Maze& maze, const std::vector<int>& way) {
  for (std::size_t i = 1; i < way.size(); ++i) {
    const int from = way[i - 1];
    const int to = way[i];
    const int rows = std::abs(to / maze.columns - from / maze.columns);
    const int columns = std::abs(to % maze.columns - from % maze.columns);
    EXPECT_EQ(rows + columns, 1) << "step " << i;
    EXPECT_NE(maze.grid[static_cast<std::size_t>(to)], kWallCell) << "step " << i;
  }
}

class ShortestWayTest : public ::testing::TestWithParam<WayCase> {};

TEST_P(ShortestWayTest, CountsTheStepsOfTheShortestWayAndGivesItsCells) {
  const WayCase& c = GetParam();
  BorderCells border = scanBorder(c.maze);
  ASSERT_TRUE(border.start && border.exit) << c.name;
  EXPECT_EQ(shortestWay(c.maze.rows, c.maze.columns, c.maze.grid, *border.start, *border.exit),
            c.steps)
      << c.name;
  const std::optional<std::vector<int>> way =
      shortestWayCells(c.maze.rows, c.maze.columns, c.maze.grid, *border.start, *border.exit);
  ASSERT_EQ(way.has_value(), c.steps.has_value()) << c.name;
  if (!way) return;
  ASSERT_EQ(way->size(), static_cast<std::size_t>(*c.steps) + 1) << c.name;
  EXPECT_EQ(way->front(), *border.start) << c.name;
  EXPECT_EQ(way->back(), *border.exit) << c.name;
  expectStepsOfThePlayer(c.maze, *way);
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

TEST(ShortestWayTest, TheOnlyWayComesBackCellByCell) {
  // Down the left, along the bottom corridor and up to the exit; the top corridor is a dead end.
  const Maze maze = mazeFromRows({"11111111", "#0001000", "10111101", "10000001", "11111111"});
  auto at = [](int row, int column) { return row * 8 + column; };
  EXPECT_EQ(shortestWayCells(maze.rows, maze.columns, maze.grid, at(1, 0), at(1, 7)),
            (std::vector<int>{at(1, 0), at(1, 1), at(2, 1), at(3, 1), at(3, 2), at(3, 3), at(3, 4),
                              at(3, 5), at(3, 6), at(2, 6), at(1, 6), at(1, 7)}));
  EXPECT_EQ(shortestWayCells(maze.rows, maze.columns, maze.grid, at(1, 2), at(1, 2)),
            std::vector<int>{at(1, 2)});
}

TEST(ShortestWayTest, RefusesCellsAndGridsThatDoNotFit) {
  Maze maze = mazeFromRows({"111", "#00", "111"});
  EXPECT_EQ(shortestWay(3, 3, maze.grid, 3, 5), 2);
  EXPECT_EQ(shortestWay(3, 3, maze.grid, 3, 9), std::nullopt);
  EXPECT_EQ(shortestWay(3, 3, maze.grid, -1, 5), std::nullopt);
  EXPECT_EQ(shortestWay(3, 4, maze.grid, 3, 5), std::nullopt);
  EXPECT_EQ(shortestWayCells(3, 3, maze.grid, 3, 9), std::nullopt);
  EXPECT_EQ(shortestWayCells(3, 4, maze.grid, 3, 5), std::nullopt);
}

}  // namespace
}  // namespace torvin

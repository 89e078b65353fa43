// The built-in levels' mazes: size, start and exit on the border, one path between any cells.
#include "mazegen/maze_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "mazegen/maze_probe.h"

namespace torvin {
namespace {

// Generates mazes by level and seed and measures them with the probe functions: side length, cell
// codes, one start and one exit on the border, and a single path between any two open cells. Other
// tests tie seeds to mazes: repeated calls agree, and one maze is spelled out in full. Levels
// count from 1 and index the table of sides, so it needs an entry for each level the suite runs.
int sideOfLevel(int level) {
  constexpr int kSides[] = {15, 31, 61, 121, 275};
  return kSides[level - 1];
}

class LevelMazeTest : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {};

TEST_P(LevelMazeTest, IsAPerfectMazeFromABorderStartToOneBorderExit) {
  const auto [level, seed] = GetParam();
  const Maze maze = generateMaze(level, seed);

  ASSERT_EQ(maze.rows, sideOfLevel(level));
  ASSERT_EQ(maze.columns, sideOfLevel(level));
  ASSERT_EQ(maze.grid.size(), static_cast<std::size_t>(maze.rows * maze.columns));
  // No code marks the exit; it is the open border cell that probe::exitCells finds.
  EXPECT_TRUE(std::all_of(maze.grid.begin(), maze.grid.end(), [](char code) {
    return code == kOpenCell || code == kWallCell || code == kStartCell;
  }));

  const std::vector<int> starts = probe::startCells(maze);
  // An assertion and not an expectation, because starts[0] is read below.
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_TRUE(probe::onBorder(maze, starts[0]));
  EXPECT_EQ(probe::exitCells(maze).size(), 1u);

  const std::vector<int> open = probe::openCells(maze);
  const std::vector<int> steps = probe::stepsFrom(maze, starts[0]);
  // This check and the count below are both needed. The count alone could be fooled: a loop of
  // four cells has four pairs, and a separate lone cell makes it five cells, which equals 4 + 1.
  EXPECT_TRUE(std::none_of(open.begin(), open.end(), [&](int index) {
    return steps[static_cast<std::size_t>(index)] == probe::kUnreached;
  })) << "an open cell is cut off from the start";
  EXPECT_EQ(static_cast<int>(open.size()), probe::openPairs(maze) + 1) << "the maze has a loop";
}

// testing::Range leaves out its end, hence kLastLevel + 1. Each level runs with five seeds, among
// them 0 and the largest 64-bit value.
INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, LevelMazeTest,
                         testing::Combine(testing::Range(kFirstLevel, kLastLevel + 1),
                                          testing::Values(0u, 1u, 7u, 20240601u,
                                                          0xffffffffffffffffu)));

TEST(MazeGeneratorTest, SameSeedGivesSameMazeAndOtherSeedsDiffer) {
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(generateMaze(level, 99).grid, generateMaze(level, 99).grid);
    EXPECT_NE(generateMaze(level, 99).grid, generateMaze(level, 100).grid);
  }
  EXPECT_NE(freshSeed(), freshSeed());
}

// Pinned so that a seed keeps naming the same maze, whatever standard library builds it.
TEST(MazeGeneratorTest, SeedGivesThisLevelOneMaze) {
  // Fifteen rows of fifteen cells, top to bottom. The exit is the 0 in the first row, and the
  // start is the # at the left of the fourteenth.
  const std::vector<std::string> expected{
      "111111111111101", "101010001000101", "101011101011101", "100000101010101", "101111101010101",
      "101010000010101", "101010111110101", "101010101010101", "101010101010101", "101000100010001",
      "101011101110111", "100010001000001", "101110111011111", "#00000000000001", "111111111111111",
  };
  std::string expectedGrid;
  for (const std::string& row : expected)
    expectedGrid += row;
  const std::vector<char> grid = generateMaze(1, 3).grid;
  EXPECT_EQ(std::string(grid.begin(), grid.end()), expectedGrid);
}

TEST(MazeGeneratorTest, LevelsOutsideTheRangeTakeTheNearestLevel) {
  // 0 and 9 lie outside the range; the seed is the same on both sides, so equal grids show that
  // the level was clamped.
  EXPECT_EQ(generateMaze(0, 5).grid, generateMaze(kFirstLevel, 5).grid);
  EXPECT_EQ(generateMaze(9, 5).grid, generateMaze(kLastLevel, 5).grid);
}

TEST(MazeGeneratorTest, LevelNameNamesTheLevel) {
  EXPECT_EQ(levelName(3), "Level 3");
}

}  // namespace
}  // namespace torvin

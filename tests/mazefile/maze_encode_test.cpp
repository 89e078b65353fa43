// Tests of the maze file's tokens and header: what the writer emits and how it reads back.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"

namespace torvin {
namespace {

// Turns grids in the editor's cell codes into file text with encodeMaze, checks the exact tokens
// where they are known, and hands the text to decodeMaze to see that size and cells survive. The
// trip changes some codes: the start comes back as another character and the exit as an open cell,
// so round-trip comparisons expect the converted grid. Fixed cases pin down the tokens, a sweep
// covers the header sizes, and seeded random grids mix all of it.
std::vector<char> gridOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// The header is the first line of the writer's text. Without a line break, npos + 1 wraps to 0 and
// the whole text is returned.
std::string bodyOf(const std::string& fileText) {
  return fileText.substr(fileText.find('\n') + 1);
}

// What the reader gives back for a grid the writer was handed.
std::vector<char> asReadBack(std::vector<char> grid) {
  for (char& cell : grid) {
    // The start must be tested first: it is not a wall either, so the second branch would open it.
    // Thus 0s0e0 becomes 0#000, and 1#x1 becomes 1001, as # is not the editor's code for a start.
    if (cell == kEditorStart) {
      cell = kStartCell;
    } else if (cell != kWallCell) {
      cell = kOpenCell;
    }
  }
  return grid;
}

TEST(MazeEncoding, WorkedExampleBothWays) {
  const std::string text = "100 200 23 46\n12#n110111";
  // The last row, 1e1, is written as 11, 01, 11 and not as the letter n, though it reads back as
  // 101: an exit joins no group.
  EXPECT_EQ(encodeMaze(3, 3, gridOf("11s1011e1"), 100, 200), text);

  const Result<Maze> read = decodeMaze(text);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, 3);
  EXPECT_EQ(read.value().columns, 3);
  EXPECT_EQ(read.value().grid, gridOf("11#101101"));
}

struct TokenCase {
  const char* name;
  int rows;
  int columns;
  std::string grid;
  std::string body;
};

class MazeTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(MazeTokens, WritesTheseTokensAndReadsThemBack) {
  const TokenCase& token = GetParam();
  const std::vector<char> grid = gridOf(token.grid);
  // These multipliers affect only the header, which the body check drops. For 3 rows and 3 columns
  // the sizes become 3 * 93 mod 277 = 2 and 3 * 276 mod 277 = 274, and the reader has to get 3
  // back from both.
  const std::string text = encodeMaze(token.rows, token.columns, grid, 93, 276);
  EXPECT_EQ(bodyOf(text), token.body);

  const Result<Maze> read = decodeMaze(text);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, token.rows);
  EXPECT_EQ(read.value().columns, token.columns);
  EXPECT_EQ(read.value().grid, asReadBack(grid));
}

// A run is taken as far as it goes, across row ends, and cut at 35 cells: 81 open cells are 35 +
// 35 + 11, hence 0Z0Z0B. A group is used only where three alternating cells start at the current
// position, so 000000010 is a run of 7 and two single cells, not 06d. The exit keeps a token of
// its own even beside open cells: in 111e00111 it is 01, followed by 02.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MazeTokens,
    ::testing::Values(TokenCase{"TenWalls", 2, 5, std::string(10, '1'), "1A"},
                      TokenCase{"ThirtyFiveWalls", 5, 7, std::string(35, '1'), "1Z"},
                      TokenCase{"ThirtySixWallsAtTheEnd", 6, 6, std::string(36, '1'), "1Z11"},
                      TokenCase{"LongOpenRunCutIntoTokens", 9, 9, std::string(81, '0'), "0Z0Z0B"},
                      TokenCase{"RunGoesOnIntoTheNextRow", 3, 3, "111111111", "19"},
                      TokenCase{"OpenWallOpenAcrossRows", 3, 3, "110101111", "12d14"},
                      TokenCase{"WallOpenWallAcrossRows", 3, 3, "001011111", "02n14"},
                      TokenCase{"GroupThenSingleWall", 2, 2, "0101", "d11"},
                      TokenCase{"GroupOnlyInsideTheGrid", 3, 3, "000000010", "071101"},
                      TokenCase{"ExitIsTheLastCell", 3, 3, "11111111e", "1801"},
                      TokenCase{"StartIsTheLastCell", 3, 3, "11111111s", "18#"},
                      TokenCase{"ExitAtARowStartBeforeOpenCells", 3, 3, "111e00111", "13010213"},
                      TokenCase{"StartAndExitAmongOpenCells", 1, 5, "0s0e0", "01#010101"},
                      TokenCase{"UnknownCodesWrittenAsOpen", 1, 4, "1#x1",
                                "1102"
                                "11"}),
    [](const ::testing::TestParamInfo<TokenCase>& tested) {
      return std::string(tested.param.name);
    });

// No size may encode to 0 or share a code with another, which holds because 277 is prime and sizes
// and multipliers lie below it. With 276, for instance, a side of 276 is written as 1. The other
// side is 1 throughout, so each dimension is tested alone.
TEST(MazeEncoding, HeaderDecodesEverySizeWithEveryMultiplier) {
  for (int side = kMinMazeSide; side <= kMaxMazeSide; ++side) {
    for (int multiplier = 93; multiplier <= 276; ++multiplier) {
      const std::vector<char> line(static_cast<std::size_t>(side), '#');
      const Result<Maze> tall = decodeMaze(encodeMaze(side, 1, line, multiplier, multiplier));
      const Result<Maze> wide = decodeMaze(encodeMaze(1, side, line, multiplier, multiplier));
      ASSERT_TRUE(tall.ok() && wide.ok()) << side << " " << multiplier;
      ASSERT_EQ(tall.value().rows, side) << multiplier;
      ASSERT_EQ(wide.value().columns, side) << multiplier;
    }
  }
}

// Grids of runs of random length, so that long runs, groups and single cells all occur.
std::vector<char> randomGrid(std::mt19937& random, std::size_t size) {
  std::vector<char> grid;
  while (grid.size() < size) {
    const char cell = random() % 2 ? kWallCell : kOpenCell;
    // Lengths of 1 to 40 go past the 35 that one token holds, so some runs must be split; the
    // minimum makes the last run end exactly at the grid's size.
    grid.insert(grid.end(), std::min<std::size_t>(random() % 40 + 1, size - grid.size()), cell);
  }
  for (std::size_t flip = 0; flip < size / 4; ++flip) {
    char& cell = grid[random() % size];
    cell = cell == kWallCell ? kOpenCell : kWallCell;
  }
  // Placed after the flips, which would turn a marker into a wall. Both may land on one cell, and
  // then the exit replaces the start. The size must not be 0, because of the remainder.
  grid[random() % size] = kEditorStart;
  grid[random() % size] = kEditorExit;
  return grid;
}

TEST(MazeEncoding, RandomGridsReadBackUnchanged) {
  // The fixed seed gives the same grids on each run, so a failing trial can be repeated.
  std::mt19937 random(20240611);
  for (int trial = 0; trial < 300; ++trial) {
    const int rows = static_cast<int>(random() % kMaxMazeSide) + 1;
    const int columns = static_cast<int>(random() % kMaxMazeSide) + 1;
    const std::vector<char> grid = randomGrid(random, static_cast<std::size_t>(rows) * columns);
    // Draws from 1 to 276, thus also the multipliers below 93 that the sweep above leaves out.
    const int rowMultiplier = static_cast<int>(random() % 276) + 1;
    const int columnMultiplier = static_cast<int>(random() % 276) + 1;

    const std::string text = encodeMaze(rows, columns, grid, rowMultiplier, columnMultiplier);
    // Two characters per cell is the worst case, a run of one; a start or a group takes a single
    // character. Zero-length runs in the output could break this bound.
    ASSERT_LE(bodyOf(text).size(), 2 * grid.size());
    const Result<Maze> read = decodeMaze(text);
    ASSERT_TRUE(read.ok()) << read.reason();
    ASSERT_EQ(read.value().rows, rows);
    ASSERT_EQ(read.value().columns, columns);
    ASSERT_EQ(read.value().grid, asReadBack(grid)) << rows << "x" << columns;
  }
}

}  // namespace
}  // namespace torvin

// The player's moves key by key: what blocks, what counts, which keys act, how the window follows.
#include <gtest/gtest.h>

#include "game/game_fixtures.h"
#include "game/maze_game.h"
#include "keys/key_codes.h"

namespace torvin {
namespace {

// The keys as the console decodes them: an arrow is the code byte of its sequence,
// which is also the capital letter of that value.
const std::string kDecodedUp(1, static_cast<char>(kUp));
const std::string kDecodedDown(1, static_cast<char>(kDown));
const std::string kDecodedRight(1, static_cast<char>(kRight));
const std::string kDecodedLeft(1, static_cast<char>(kLeft));
const std::string kDecodedEscape(1, static_cast<char>(kEscape));
const std::string kPrefixes{static_cast<char>(kExtendedPrefix), static_cast<char>(kFunctionPrefix)};

// Start (1, 0) on the left border, exit (3, 6) on the right border.
const std::vector<std::string> kSevenWideRows = {"1111111", "#000001", "1011101", "1000000",
                                                 "1111111"};

struct MoveCase {
  const char* what;
  Maze maze;
  std::string keys;  // each byte one key, widened from a signed char as the console gives it
  int acted;         // keys that applyKey acted on
  int row, column, moves;
  bool escaped;
  int top = 0, bottom = 18;
};

Maze small() {
  return testing::mazeFromRows(kSevenWideRows);
}
// 25 rows of open cells between walls; the start on the left border at startRow.
Maze tall(int startRow) {
  return testing::walledMaze(25, 5, startRow, 0, 0, 2);
}

std::string operator*(std::string keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i)
    all += keys;
  return all;
}

class MovementTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovementTest, ActsOnArrowsAndEscapeOnly) {
  const MoveCase& c = GetParam();
  MazeGame game;
  ASSERT_TRUE(game.loadMaze("m.mz", c.maze));
  std::vector<char> before = game.grid;
  const int start = game.position;
  int acted = 0;
  for (char key : c.keys)
    acted += game.applyKey(key) ? 1 : 0;
  EXPECT_EQ(acted, c.acted) << c.what;
  EXPECT_EQ(game.playerRow(), c.row) << c.what;
  EXPECT_EQ(game.playerColumn(), c.column) << c.what;
  EXPECT_EQ(game.moves, c.moves) << c.what;
  EXPECT_EQ(game.escaped, c.escaped) << c.what;
  EXPECT_EQ(game.viewport.top, c.top) << c.what;
  EXPECT_EQ(game.viewport.bottom, c.bottom) << c.what;
  // The player is the one "#" and every other cell kept its code.
  EXPECT_EQ(game.grid[static_cast<std::size_t>(game.position)], kStartCell) << c.what;
  std::swap(before[static_cast<std::size_t>(start)],
            before[static_cast<std::size_t>(game.position)]);
  EXPECT_EQ(game.grid, before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MovementTest,
    ::testing::Values(
        MoveCase{"the left edge blocks", small(), kDecodedLeft, 1, 1, 0, 0, false},
        MoveCase{"a wall blocks", small(), kDecodedUp, 1, 1, 0, 0, false},
        MoveCase{"an open cell is entered", small(), kDecodedRight, 1, 1, 1, 1, false},
        MoveCase{"the wall at the row's end blocks", small(), kDecodedRight * 6, 6, 1, 5, 5, false},
        MoveCase{"lower-case letters, prefixes and others change nothing", small(),
                 "hpkm" + kPrefixes + "\x3b\r ", 0, 1, 0, 0, false},
        MoveCase{"p between arrows is not acted on", small(), kDecodedRight + "p" + kDecodedDown, 2,
                 2, 1, 2, false},
        MoveCase{"Escape changes nothing else", small(), kDecodedRight + kDecodedEscape, 2, 1, 1, 1,
                 true},
        MoveCase{"walking onto the exit", small(),
                 kDecodedRight + kDecodedDown + kDecodedDown + kDecodedRight * 5, 8, 3, 6, 8,
                 false},
        MoveCase{"the bottom edge blocks", tall(24), kDecodedDown, 1, 24, 0, 0, false, 6, 24},
        MoveCase{"row 9 to 10 scrolls by one", tall(9), kDecodedRight + kDecodedDown, 2, 10, 1, 2,
                 false, 1, 19},
        MoveCase{"row 15 to 16 keeps the last window", tall(15), kDecodedRight + kDecodedDown, 2,
                 16, 1, 2, false, 6, 24},
        MoveCase{"one row: any code but a wall is entered", testing::mazeFromRows({"#A0"}),
                 kDecodedDown + kDecodedUp + kDecodedRight, 3, 0, 1, 1, false},
        MoveCase{"the top edge blocks", tall(0), kDecodedUp, 1, 0, 0, 0, false, 0, 18}));

}  // namespace
}  // namespace torvin

// The border scan that finds a maze's start and exit, and which mazes can be played.
#include "maze/border.h"

#include <gtest/gtest.h>

#include "support/maze_rows.h"

namespace torvin {
namespace {

// Paints open and start cells into mazes of walls, runs the border scan on them and compares the
// grid indexes it finds with the expected exit and start. The same table ties a maze being
// playable to both cells being there. A separate test covers a maze lacking an exit and a grid
// with too few cells.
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
  // Starts are painted after the open cells, so a cell in both lists would end up a start.
  for (Cell cell : c.startCells)
    maze.grid[cell.row * 12 + cell.column] = kStartCell;
  BorderCells found = scanBorder(maze);
  // Cell (8, 3) becomes 8 * 12 + 3 = 99; an absent cell stays nullopt, which expects the scan to
  // find none.
  auto index = [](std::optional<Cell> cell) {
    return cell ? std::optional<int>(cell->row * 12 + cell->column) : std::nullopt;
  };
  EXPECT_EQ(found.exit, index(c.exit)) << c.what;
  EXPECT_EQ(found.start, index(c.start)) << c.what;
  EXPECT_EQ(unplayableReason(maze).ok(), c.exit && c.start) << c.what;
}

// The winners fit a scan of the side columns row by row, left before right, then of the columns,
// top before bottom. The largest index need not win: (0, 7), index 7, beats (8, 5), index 101.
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

// The only open cell of the first maze is an inner one, so it is no exit. The other grid holds one
// character where 2 x 2 needs four.
TEST(BorderTest, AMazeWithoutStartOrExitOrCellsCannotBePlayed) {
  Maze noExit = testing::mazeFromRows({"111", "#01", "111"});
  EXPECT_EQ(unplayableReason(noExit).reason(), "The maze has no start or no exit");
  EXPECT_EQ(unplayableReason(Maze{2, 2, {'0'}}).reason(), "The maze has no cells");
  EXPECT_EQ(scanBorder(Maze{2, 2, {'0'}}).exit, std::nullopt);
}

}  // namespace
}  // namespace torvin

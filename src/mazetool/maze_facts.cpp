// The facts of a maze that `torvin-maze info` prints, and their wording.
#include "mazetool/maze_facts.h"

#include <algorithm>
#include <iterator>

#include "maze/border.h"
#include "maze/shortest_way.h"

namespace torvin {

namespace {

// Gathers a maze's facts and words them: mazeFacts checks the grid's size, scans the border and
// only then measures the way and counts dead ends, and describeFacts prints the result. Cells
// beyond the edge count as closed, which lets neighbours be asked for without bounds checks.
bool isOpen(const Maze& maze, int row, int column) {
  if (row < 0 || row >= maze.rows || column < 0 || column >= maze.columns) return false;
  const auto index = static_cast<std::size_t>(row) * static_cast<std::size_t>(maze.columns) +
                     static_cast<std::size_t>(column);
  return maze.grid[index] != kWallCell;
}

// Gives 0 to 4, as diagonal cells are not looked at.
int openNeighbours(const Maze& maze, int row, int column) {
  const bool open[] = {isOpen(maze, row - 1, column), isOpen(maze, row + 1, column),
                       isOpen(maze, row, column - 1), isOpen(maze, row, column + 1)};
  return static_cast<int>(std::count(std::begin(open), std::end(open), true));
}

int countDeadEnds(const Maze& maze, const BorderCells& border) {
  int count = 0;
  for (int row = 0; row < maze.rows; ++row) {
    for (int column = 0; column < maze.columns; ++column) {
      const int index = row * maze.columns + column;
      if (index == border.start || index == border.exit || !isOpen(maze, row, column)) continue;
      // Exactly one: an open cell walled in on all four sides is not counted.
      if (openNeighbours(maze, row, column) == 1) ++count;
    }
  }
  return count;
}

std::string cellText(const std::optional<int>& index, int columns) {
  if (!index) return "none";
  // With 10 columns, index 23 is row 23 / 10 + 1 = 3 and column 23 % 10 + 1 = 4.
  return "row " + std::to_string(*index / columns + 1) + ", column " +
         std::to_string(*index % columns + 1);
}

}  // namespace

MazeFacts mazeFacts(const Maze& maze) {
  MazeFacts facts;
  facts.rows = maze.rows;
  facts.columns = maze.columns;
  // The steps below index the grid by rows and columns, so a grid of another length yields the
  // size alone, with no start, exit or way and 0 dead ends.
  if (maze.grid.size() != static_cast<std::size_t>(maze.rows) * maze.columns) return facts;
  const BorderCells border = scanBorder(maze);
  facts.start = border.start;
  facts.exit = border.exit;
  // With either end missing the way stays empty, just as when the exit cannot be reached.
  if (border.start && border.exit) {
    facts.shortestWay =
        shortestWay(maze.rows, maze.columns, maze.grid, *border.start, *border.exit);
  }
  facts.deadEnds = countDeadEnds(maze, border);
  return facts;
}

std::string describeFacts(const MazeFacts& facts) {
  // "no" therefore also covers a maze without a start or an exit.
  const bool reachable = facts.shortestWay.has_value();
  return "size: " + std::to_string(facts.rows) + " rows x " + std::to_string(facts.columns) +
         " columns\n" + "start: " + cellText(facts.start, facts.columns) + "\n" +
         "exit: " + cellText(facts.exit, facts.columns) + "\n" +
         "exit reachable: " + (reachable ? "yes" : "no") + "\n" + "shortest way: " +
         (reachable ? std::to_string(*facts.shortestWay) + " steps" : std::string("none")) + "\n" +
         "dead ends: " + std::to_string(facts.deadEnds) + "\n";
}

}  // namespace torvin

// Measures each level over many seeds, to compare the levels' length and texture; run it with
// --gtest_also_run_disabled_tests --gtest_filter='*MazeStats*'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "mazegen/maze_generator.h"
#include "mazegen/maze_probe.h"

namespace torvin {
namespace {

constexpr int kSeedsPerLevel = 20;

struct MazeMeasure {
  int pathSteps = 0;     // cell steps from the start to the exit
  int openCells = 0;     // the start included
  int deadEnds = 0;      // open cells with one open neighbour, other than the start and exit
  int branches = 0;      // side passages leaving the start-to-exit path
  int offPathCells = 0;  // open cells not on that path, all reached through those branches
};

// Marks the cells of the one path from the start to the exit, following the steps back.
std::vector<bool> solutionPath(const Maze& maze, const std::vector<int>& steps, int start,
                               int exit) {
  std::vector<bool> onPath(maze.grid.size(), false);
  int index = exit;
  onPath[static_cast<std::size_t>(index)] = true;
  while (index != start) {
    for (int next : probe::openNeighbours(maze, index)) {
      if (steps[static_cast<std::size_t>(next)] + 1 != steps[static_cast<std::size_t>(index)]) {
        continue;
      }
      index = next;
      break;
    }
    onPath[static_cast<std::size_t>(index)] = true;
  }
  return onPath;
}

MazeMeasure measure(const Maze& maze) {
  const int start = probe::startCells(maze)[0];
  const int exit = probe::exitCells(maze)[0];
  const std::vector<int> steps = probe::stepsFrom(maze, start);
  const std::vector<bool> onPath = solutionPath(maze, steps, start, exit);
  MazeMeasure result;
  result.pathSteps = steps[static_cast<std::size_t>(exit)];
  for (int index : probe::openCells(maze)) {
    const std::vector<int> neighbours = probe::openNeighbours(maze, index);
    ++result.openCells;
    if (neighbours.size() == 1 && index != start && index != exit) ++result.deadEnds;
    if (!onPath[static_cast<std::size_t>(index)]) {
      ++result.offPathCells;
      continue;
    }
    result.branches +=
        static_cast<int>(std::count_if(neighbours.begin(), neighbours.end(), [&](int next) {
          return !onPath[static_cast<std::size_t>(next)];
        }));
  }
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return (values[middle - 1] + values[middle]) / 2;
}

// Dead-end share: dead ends among all open cells (passage cells between lattice cells
// included). Wrong-branch size: open cells off the solution path per branch leaving it, the
// mean amount a player explores after one wrong turn.
TEST(MazeStats, DISABLED_PrintMedianPathDeadEndShareAndWrongBranchSize) {
  std::printf("level  size     median path  dead-end share  wrong-branch cells\n");
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    std::vector<double> paths, deadEndShares, branchSizes;
    Maze maze;
    for (std::uint64_t seed = 1; seed <= kSeedsPerLevel; ++seed) {
      maze = generateMaze(level, seed);
      const MazeMeasure m = measure(maze);
      paths.push_back(m.pathSteps);
      deadEndShares.push_back(100.0 * m.deadEnds / m.openCells);
      branchSizes.push_back(m.branches == 0 ? 0.0 : 1.0 * m.offPathCells / m.branches);
    }
    std::printf("%5d  %3dx%-3d  %11.1f  %13.1f%%  %18.1f\n", level, maze.rows, maze.columns,
                median(paths), median(deadEndShares), median(branchSizes));
  }
}

}  // namespace
}  // namespace torvin

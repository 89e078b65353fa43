// Walks a generated maze's grid to measure it: open cells, border openings, path lengths.
#pragma once

#include <cstddef>
#include <vector>

#include "maze/maze.h"

namespace torvin::probe {

inline constexpr int kUnreached = -1;

inline bool isOpen(char code) {
  return code == kOpenCell || code == kStartCell;
}

inline bool onBorder(const Maze& maze, int index) {
  const int row = index / maze.columns;
  const int column = index % maze.columns;
  return row == 0 || column == 0 || row == maze.rows - 1 || column == maze.columns - 1;
}

// Grid indexes of the open neighbours (up, right, down, left) of one cell.
inline std::vector<int> openNeighbours(const Maze& maze, int index) {
  const int row = index / maze.columns;
  const int column = index % maze.columns;
  std::vector<int> found;
  const auto consider = [&](bool inside, int other) {
    if (inside && isOpen(maze.grid[static_cast<std::size_t>(other)])) found.push_back(other);
  };
  consider(row > 0, index - maze.columns);
  consider(column + 1 < maze.columns, index + 1);
  consider(row + 1 < maze.rows, index + maze.columns);
  consider(column > 0, index - 1);
  return found;
}

inline std::vector<int> cellsWhere(const Maze& maze, bool (*keep)(const Maze&, int)) {
  std::vector<int> found;
  for (int index = 0; index < maze.rows * maze.columns; ++index) {
    if (keep(maze, index)) found.push_back(index);
  }
  return found;
}

inline std::vector<int> startCells(const Maze& maze) {
  return cellsWhere(
      maze, [](const Maze& m, int i) { return m.grid[static_cast<std::size_t>(i)] == kStartCell; });
}

inline std::vector<int> openCells(const Maze& maze) {
  return cellsWhere(
      maze, [](const Maze& m, int i) { return isOpen(m.grid[static_cast<std::size_t>(i)]); });
}

// Open border cells other than the start: a well-formed maze has exactly one, its exit.
inline std::vector<int> exitCells(const Maze& maze) {
  return cellsWhere(maze, [](const Maze& m, int i) {
    return m.grid[static_cast<std::size_t>(i)] == kOpenCell && onBorder(m, i);
  });
}

// Pairs of side-by-side open cells; a connected maze without loops has one fewer than cells.
inline int openPairs(const Maze& maze) {
  int pairs = 0;
  for (int index : openCells(maze)) {
    for (int other : openNeighbours(maze, index)) {
      if (other > index) ++pairs;
    }
  }
  return pairs;
}

// Path lengths in cell steps from one cell to every cell, by breadth-first search.
inline std::vector<int> stepsFrom(const Maze& maze, int first) {
  std::vector<int> steps(maze.grid.size(), kUnreached);
  std::vector<int> queue{first};
  steps[static_cast<std::size_t>(first)] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int index = queue[head];
    for (int next : openNeighbours(maze, index)) {
      if (steps[static_cast<std::size_t>(next)] != kUnreached) continue;
      steps[static_cast<std::size_t>(next)] = steps[static_cast<std::size_t>(index)] + 1;
      queue.push_back(next);
    }
  }
  return steps;
}

}  // namespace torvin::probe

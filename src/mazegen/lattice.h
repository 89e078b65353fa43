// The cell-and-wall lattice that maze carving works on: cells at odd rows and columns.
#pragma once

#include <array>
#include <utility>

#include "maze/maze.h"

namespace torvin {

// Lattice cells sit at odd rows and columns of the grid, with one wall cell between two
// neighbours; opening that wall links them. Cells are numbered row-major from 0.
class Lattice {
 public:
  // Up to four neighbouring cells of one cell.
  struct Neighbours {
    std::array<int, 4> cells{};
    int count = 0;
  };

  // A grid of rows x columns walls, with no cell carved yet.
  Lattice(int rows, int columns);

  int cellRows() const { return cellRows_; }
  int cellColumns() const { return cellColumns_; }
  int cellCount() const { return cellRows_ * cellColumns_; }
  int cellRow(int cell) const { return cell / cellColumns_; }
  int cellColumn(int cell) const { return cell % cellColumns_; }
  int cellAt(int cellRow, int cellColumn) const { return cellRow * cellColumns_ + cellColumn; }

  // Where the cell lies in the maze's grid.
  int gridIndex(int cell) const;

  bool isCarved(int cell) const { return maze_.grid[gridIndex(cell)] == kOpenCell; }
  void carveCell(int cell) { maze_.grid[gridIndex(cell)] = kOpenCell; }
  // Opens the next cell and the wall between it and the neighbouring cell it is reached from.
  void carvePassage(int from, int next);

  Neighbours uncarvedNeighbours(int cell) const;
  Neighbours carvedNeighbours(int cell) const;
  // The neighbours reachable from the cell through an open wall.
  Neighbours linkedNeighbours(int cell) const;

  const Maze& maze() const { return maze_; }
  Maze takeMaze() { return std::move(maze_); }

 private:
  template <typename Keep>
  Neighbours neighboursWhere(int cell, Keep keep) const;
  int wallBetween(int cell, int other) const { return (gridIndex(cell) + gridIndex(other)) / 2; }

  Maze maze_;
  int cellRows_;
  int cellColumns_;
};

}  // namespace torvin

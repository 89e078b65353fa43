// The cell-and-wall lattice that maze carving works on: cells at odd rows and columns.
#include "mazegen/lattice.h"

namespace torvin {

// Starts as solid wall and is opened cell by cell, with the grid itself as the only record of what
// is carved or linked. A side of 15 gives (15 - 1) / 2 = 7 lattice cells. Carvers ask for
// neighbours and open passages; path searches then follow the open walls.
Lattice::Lattice(int rows, int columns)
    : cellRows_((rows - 1) / 2), cellColumns_((columns - 1) / 2) {
  maze_.rows = rows;
  maze_.columns = columns;
  maze_.grid.assign(static_cast<std::size_t>(rows) * columns, kWallCell);
}

// With 15 columns, cell 8 is lattice row 1, column 1, so it lies at 3 * 15 + 3 = 48.
int Lattice::gridIndex(int cell) const {
  const int row = 2 * cellRow(cell) + 1;
  const int column = 2 * cellColumn(cell) + 1;
  return row * maze_.columns + column;
}

// The two cells must be neighbours, as the wall is the midpoint of their indices: 48 and 50 give
// 49. The from cell itself is not opened.
void Lattice::carvePassage(int from, int next) {
  maze_.grid[wallBetween(from, next)] = kOpenCell;
  carveCell(next);
}

template <typename Keep>
Lattice::Neighbours Lattice::neighboursWhere(int cell, Keep keep) const {
  // Always up, right, down, left, so that a seed carves the same maze every time.
  const int row = cellRow(cell);
  const int column = cellColumn(cell);
  Neighbours found;
  const auto consider = [&](bool inside, int other) {
    // The bounds test comes first because keep reads the grid at the other cell.
    if (inside && keep(other)) found.cells[found.count++] = other;
  };
  consider(row > 0, cell - cellColumns_);
  consider(column + 1 < cellColumns_, cell + 1);
  consider(row + 1 < cellRows_, cell + cellColumns_);
  consider(column > 0, cell - 1);
  return found;
}

Lattice::Neighbours Lattice::uncarvedNeighbours(int cell) const {
  return neighboursWhere(cell, [this](int other) { return !isCarved(other); });
}

Lattice::Neighbours Lattice::carvedNeighbours(int cell) const {
  return neighboursWhere(cell, [this](int other) { return isCarved(other); });
}

// Tests the wall, not the neighbour: two carved cells can lie side by side without being linked.
Lattice::Neighbours Lattice::linkedNeighbours(int cell) const {
  return neighboursWhere(
      cell, [this, cell](int other) { return maze_.grid[wallBetween(cell, other)] == kOpenCell; });
}

}  // namespace torvin

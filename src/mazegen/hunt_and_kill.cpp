// Hunt-and-kill carving: random walks joined by a row-by-row hunt.
#include "mazegen/maze_carvers.h"

namespace torvin {

namespace {

constexpr int kNoCell = -1;

// Finds the first uncarved cell that touches the carved part and links it in. Cells before
// huntFrom are all carved, so each hunt starts where the last one could have stopped.
int huntNextCell(Lattice& lattice, int& huntFrom, MazeRandom& random) {
  while (huntFrom < lattice.cellCount() && lattice.isCarved(huntFrom))
    ++huntFrom;
  for (int cell = huntFrom; cell < lattice.cellCount(); ++cell) {
    if (lattice.isCarved(cell)) continue;
    const Lattice::Neighbours carved = lattice.carvedNeighbours(cell);
    if (carved.count == 0) continue;
    lattice.carvePassage(carved.cells[random.below(static_cast<std::uint64_t>(carved.count))],
                         cell);
    return cell;
  }
  return kNoCell;
}

}  // namespace

void carveHuntAndKill(Lattice& lattice, int firstCell, MazeRandom& random) {
  lattice.carveCell(firstCell);
  int huntFrom = 0;
  int cell = firstCell;
  while (cell != kNoCell) {
    const Lattice::Neighbours options = lattice.uncarvedNeighbours(cell);
    if (options.count == 0) {
      cell = huntNextCell(lattice, huntFrom, random);
      continue;
    }
    const int next = options.cells[random.below(static_cast<std::uint64_t>(options.count))];
    lattice.carvePassage(cell, next);
    cell = next;
  }
}

}  // namespace torvin

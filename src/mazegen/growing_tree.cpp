// Growing-tree carving, from Prim-like bushy mazes to backtracker corridors.
#include <vector>

#include "mazegen/maze_carvers.h"

namespace torvin {

namespace {

std::size_t pickActive(const std::vector<int>& active, int newestPercent, MazeRandom& random) {
  if (random.chance(newestPercent)) return active.size() - 1;
  return static_cast<std::size_t>(random.below(active.size()));
}

}  // namespace

void carveGrowingTree(Lattice& lattice, int firstCell, int newestPercent, MazeRandom& random) {
  lattice.carveCell(firstCell);
  std::vector<int> active{firstCell};
  active.reserve(static_cast<std::size_t>(lattice.cellCount()));
  while (!active.empty()) {
    const std::size_t pick = pickActive(active, newestPercent, random);
    const int cell = active[pick];
    const Lattice::Neighbours options = lattice.uncarvedNeighbours(cell);
    if (options.count == 0) {
      // Erasing rather than swapping with the last keeps the list in carving order, which is
      // what "newest" means.
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(pick));
      continue;
    }
    const int next = options.cells[random.below(static_cast<std::uint64_t>(options.count))];
    lattice.carvePassage(cell, next);
    active.push_back(next);
  }
}

}  // namespace torvin

// The border cells a maze can be entered or left by, and the choice of its start and exit.
#include "mazegen/border_openings.h"

#include <cstddef>

namespace torvin {

namespace {

// Lists the openings from the lattice's dimensions alone, picks a start among the top and left
// ones, and measures path lengths to find the exit. The list and the start can therefore be had
// before carving, but farthestOpening needs the carved lattice, because its search follows open
// walls only. The lattice is read and never changed here.
constexpr int kUnreached = -1;

// Path lengths in lattice steps from one cell to every cell, by breadth-first search.
std::vector<int> stepsFrom(const Lattice& lattice, int firstCell) {
  std::vector<int> steps(static_cast<std::size_t>(lattice.cellCount()), kUnreached);
  std::vector<int> queue{firstCell};
  // A cell is queued once, when its step count is first set, so the queue never outgrows the cell
  // count.
  queue.reserve(steps.size());
  steps[static_cast<std::size_t>(firstCell)] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int cell = queue[head];
    const Lattice::Neighbours linked = lattice.linkedNeighbours(cell);
    for (int i = 0; i < linked.count; ++i) {
      int& next = steps[static_cast<std::size_t>(linked.cells[i])];
      if (next != kUnreached) continue;
      next = steps[static_cast<std::size_t>(cell)] + 1;
      queue.push_back(linked.cells[i]);
    }
  }
  return steps;
}

}  // namespace

// The index arithmetic relies on odd sides. On a 15 x 15 grid, j = 3 gives 7 on top and 14 * 15 +
// 7 = 217 at the bottom; i = 3 gives 105 on the left and 119 on the right. A corner cell is listed
// twice, once for each border it touches.
std::vector<BorderOpening> borderOpenings(const Lattice& lattice) {
  const int columns = lattice.maze().columns;
  const int lastRow = lattice.maze().rows - 1;
  std::vector<BorderOpening> openings;
  openings.reserve(2 * static_cast<std::size_t>(lattice.cellRows() + lattice.cellColumns()));
  for (int j = 0; j < lattice.cellColumns(); ++j) {
    openings.push_back({2 * j + 1, lattice.cellAt(0, j), true});
  }
  for (int i = 0; i < lattice.cellRows(); ++i) {
    openings.push_back({(2 * i + 1) * columns, lattice.cellAt(i, 0), true});
  }
  for (int j = 0; j < lattice.cellColumns(); ++j) {
    openings.push_back(
        {lastRow * columns + 2 * j + 1, lattice.cellAt(lattice.cellRows() - 1, j), false});
  }
  for (int i = 0; i < lattice.cellRows(); ++i) {
    openings.push_back(
        {(2 * i + 1) * columns + columns - 1, lattice.cellAt(i, lattice.cellColumns() - 1), false});
  }
  return openings;
}

// The list must hold at least one entrance, since below needs a positive bound.
BorderOpening chooseEntrance(const std::vector<BorderOpening>& openings, MazeRandom& random) {
  std::vector<BorderOpening> entrances;
  for (const BorderOpening& opening : openings) {
    if (opening.entrance) entrances.push_back(opening);
  }
  return entrances[random.below(entrances.size())];
}

BorderOpening farthestOpening(const Lattice& lattice, const std::vector<BorderOpening>& openings,
                              const BorderOpening& start) {
  const std::vector<int> steps = stepsFrom(lattice, start.cell);
  const BorderOpening* farthest = nullptr;
  for (const BorderOpening& opening : openings) {
    // Compared by grid index, not by cell: the other opening of a corner cell stays a candidate,
    // at distance 0.
    if (opening.gridIndex == start.gridIndex) continue;
    // The strict comparison keeps the earlier opening on a tie, and an unreached cell's -1 ranks
    // below every real distance.
    if (farthest == nullptr || steps[static_cast<std::size_t>(opening.cell)] >
                                   steps[static_cast<std::size_t>(farthest->cell)]) {
      farthest = &opening;
    }
  }
  return farthest != nullptr ? *farthest : start;  // a lone opening is its own farthest
}

}  // namespace torvin

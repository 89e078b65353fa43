// The length of a shortest way between two cells of a maze, as the player moves.
#include "game/shortest_way.h"

#include <vector>

#include "mazefile/maze.h"

namespace torvin {

namespace {

constexpr int kUnreached = -1;

bool fits(int rows, int columns, std::span<const char> grid, int from, int to) {
  if (rows <= 0 || columns <= 0) return false;
  const long long cells = static_cast<long long>(rows) * columns;
  if (static_cast<long long>(grid.size()) != cells) return false;
  return from >= 0 && from < cells && to >= 0 && to < cells;
}

}  // namespace

// Breadth first: cells leave the queue in order of their distance, so the first
// time `to` is reached its distance is the shortest. Each cell is queued at most once.
std::optional<int> shortestWay(int rows, int columns, std::span<const char> grid, int from,
                               int to) {
  if (!fits(rows, columns, grid, from, to)) return std::nullopt;
  std::vector<int> distance(grid.size(), kUnreached);
  std::vector<int> queue;
  queue.reserve(grid.size());
  distance[static_cast<std::size_t>(from)] = 0;
  queue.push_back(from);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int cell = queue[head];
    const int steps = distance[static_cast<std::size_t>(cell)];
    if (cell == to) return steps;
    const int row = cell / columns;
    const int column = cell % columns;
    auto reach = [&](bool inside, int next) {
      if (!inside) return;
      const auto at = static_cast<std::size_t>(next);
      if (grid[at] == kWallCell || distance[at] != kUnreached) return;
      distance[at] = steps + 1;
      queue.push_back(next);
    };
    reach(row > 0, cell - columns);
    reach(row < rows - 1, cell + columns);
    reach(column > 0, cell - 1);
    reach(column < columns - 1, cell + 1);
  }
  return std::nullopt;
}

}  // namespace torvin

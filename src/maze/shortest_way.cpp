// A shortest way between two cells of a maze, as the player moves: its length or its cells.
#include "maze/shortest_way.h"

#include "maze/maze.h"

namespace torvin {

namespace {

constexpr int kUnreached = -1;

bool fits(int rows, int columns, std::span<const char> grid, int from, int to) {
  if (rows <= 0 || columns <= 0) return false;
  const long long cells = static_cast<long long>(rows) * columns;
  if (static_cast<long long>(grid.size()) != cells) return false;
  return from >= 0 && from < cells && to >= 0 && to < cells;
}

// The steps from `from` to each cell reached, breadth first: cells leave the queue in
// order of their distance, so the first time `to` is reached its distance is the
// shortest, and the search stops there. Each cell is queued at most once.
std::vector<int> distancesUntil(int rows, int columns, std::span<const char> grid, int from,
                                int to) {
  std::vector<int> distance(grid.size(), kUnreached);
  std::vector<int> queue;
  queue.reserve(grid.size());
  distance[static_cast<std::size_t>(from)] = 0;
  queue.push_back(from);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int cell = queue[head];
    const int steps = distance[static_cast<std::size_t>(cell)];
    if (cell == to) break;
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
  return distance;
}

// A neighbour of `cell` one step nearer to the start. Steps go both ways between two
// cells that are not walls, so one exists for every reached cell but the start.
int stepBack(int rows, int columns, const std::vector<int>& distance, int cell) {
  const int nearer = distance[static_cast<std::size_t>(cell)] - 1;
  const int row = cell / columns;
  const int column = cell % columns;
  for (auto [inside, next] :
       {std::pair{row > 0, cell - columns}, std::pair{row < rows - 1, cell + columns},
        std::pair{column > 0, cell - 1}, std::pair{column < columns - 1, cell + 1}}) {
    if (inside && distance[static_cast<std::size_t>(next)] == nearer) return next;
  }
  return cell;  // never: see above
}

}  // namespace

std::optional<int> shortestWay(int rows, int columns, std::span<const char> grid, int from,
                               int to) {
  if (!fits(rows, columns, grid, from, to)) return std::nullopt;
  const int steps = distancesUntil(rows, columns, grid, from, to)[static_cast<std::size_t>(to)];
  if (steps == kUnreached) return std::nullopt;
  return steps;
}

// Walks back from `to` along falling distances, so only the one search is needed.
std::optional<std::vector<int>> shortestWayCells(int rows, int columns, std::span<const char> grid,
                                                 int from, int to) {
  if (!fits(rows, columns, grid, from, to)) return std::nullopt;
  const std::vector<int> distance = distancesUntil(rows, columns, grid, from, to);
  const int steps = distance[static_cast<std::size_t>(to)];
  if (steps == kUnreached) return std::nullopt;
  std::vector<int> way(static_cast<std::size_t>(steps) + 1);
  way.back() = to;
  for (std::size_t i = way.size() - 1; i > 0; --i)
    way[i - 1] = stepBack(rows, columns, distance, way[i]);
  return way;
}

}  // namespace torvin

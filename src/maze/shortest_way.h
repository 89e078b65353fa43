// A shortest way between two cells of a maze, as the player moves: its length or its cells.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace torvin {

// Steps on a shortest way from cell index `from` to cell index `to` of a rows x
// columns grid, moving as the player does: one step up, down, left or right, into
// any cell but a wall, never past the grid's edges. Nothing when no way leads there,
// or when the grid or either cell does not fit the sizes.
std::optional<int> shortestWay(int rows, int columns, std::span<const char> grid, int from, int to);

// The cell indexes of one such shortest way, from `from` to `to`, both included: one more
// than its steps. Nothing where shortestWay gives nothing.
std::optional<std::vector<int>> shortestWayCells(int rows, int columns, std::span<const char> grid,
                                                 int from, int to);

}  // namespace torvin

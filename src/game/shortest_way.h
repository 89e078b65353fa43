// The length of a shortest way between two cells of a maze, as the player moves.
#pragma once

#include <optional>
#include <span>

namespace torvin {

// Steps on a shortest way from cell index `from` to cell index `to` of a rows x
// columns grid, moving as the player does: one step up, down, left or right, into
// any cell but a wall, never past the grid's edges. Nothing when no way leads there,
// or when the grid or either cell does not fit the sizes.
std::optional<int> shortestWay(int rows, int columns, std::span<const char> grid, int from, int to);

}  // namespace torvin

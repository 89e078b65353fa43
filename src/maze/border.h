// The start and the exit on a maze's border: the scan that finds them, and whether a maze can be
// played.
#pragma once

#include <optional>

#include "base/result.h"
#include "maze/maze.h"

namespace torvin {

// The start and the exit as the border scan finds them; either may be missing.
struct BorderCells {
  std::optional<int> start;  // cell index of the last "#" on the border
  std::optional<int> exit;   // cell index of the last open cell on the border
};

// Visits the left and right columns row by row, then the top and bottom rows column
// by column; the last match of each kind wins, so a saved maze gives back its start
// and exit whichever other border cells the file opens. Nothing for a grid that does
// not hold rows x columns cells.
BorderCells scanBorder(const Maze& maze);

// Whether a maze can be played: it has cells, and its border a start and an exit. The
// failure says why not.
Result<> unplayableReason(const Maze& maze);

}  // namespace torvin

// A maze as an SVG picture sized in millimetres to print on A4 and on Letter paper.
#pragma once

#include <string>

#include "base/result.h"
#include "maze/maze.h"

namespace torvin {

// The largest picture: within the printable part of both A4 (210 x 297 mm) and Letter
// (216 x 279 mm) with margins of at least 15 mm.
inline constexpr double kMaxPictureWidthMm = 180;
inline constexpr double kMaxPictureHeightMm = 250;
// Cells no larger than this, so that a small maze is not drawn poster-sized.
inline constexpr double kMaxCellMm = 10;

// Walls black, the start green with "S", the exit red with "E", and with `withWay` the
// shortest way from the start to the exit as a blue line. Refused with `withWay` when the maze
// has no start, no exit or no way between them.
Result<std::string> mazeSvg(const Maze& maze, bool withWay);

}  // namespace torvin

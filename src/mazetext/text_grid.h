// A maze as the plain text grid that maze generators and solvers exchange.
//
// One line a row, one character a cell: "#" a wall, a space an open cell (or two other
// characters chosen for them), "S" the start and "E" the exit, each at most once and on the
// border. Lines end in LF, CR LF or CR alone; the last line end may be missing, empty lines
// after the grid are ignored, and so is a UTF-8 byte-order mark. The grid is rectangular,
// 3 to 276 cells each way. Trailing spaces are cells: a row whose trailing open cells an editor
// stripped is refused as shorter than the first, with a hint at the cause, rather than filled
// with guessed cells. The game takes as the exit the last open border cell in the order of its
// border scan (the left and right columns row by row, then the top and bottom rows column by
// column), so a grid with an open border cell after its "E" in that order is refused: the
// maze would be played with another exit.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "maze/maze.h"

namespace torvin {

inline constexpr char kTextWall = '#';
inline constexpr char kTextOpen = ' ';
inline constexpr char kTextStart = 'S';
inline constexpr char kTextExit = 'E';

// How a grid is read and written: the characters of its walls and open cells, and, in a grid
// without its "S" or "E" (other generators mark neither, only two gaps in the border), whether
// they are taken from the border's open cells. Those must then be exactly two, an "S" or "E"
// that the grid has among them: the first in reading order that is not the "E" is the start.
struct TextGridOptions {
  char wall = kTextWall;
  char open = kTextOpen;
  bool endsFromBorderGaps = false;
};

// The grid of a maze as a file holds it, each row ending in "\n": walls "1" as "#", the start
// and the exit that the game's border scan finds as "S" and "E", and every other cell, as the
// maze writer stores it, open. Refused for a maze outside 3 to 276 cells either way.
Result<std::string> encodeTextGrid(const Maze& maze, const TextGridOptions& options = {});

// The maze that a text grid stands for, with the start "s" and the exit "e" as the maze writer
// takes them. A failure's reason names the place of the first fault, e.g. "line 4, column 7:
// "x" is not a maze cell ("#", a space, "S" or "E")".
Result<Maze> decodeTextGrid(std::string_view text, const TextGridOptions& options = {});

}  // namespace torvin

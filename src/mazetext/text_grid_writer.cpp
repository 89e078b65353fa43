// Writing a maze's grid as text: "#" (or the wall chosen), spaces (or the open cell chosen),
// "S" and "E", one line a row.
#include "maze/border.h"
#include "mazetext/text_grid.h"

namespace torvin {

namespace {

// Turns a maze into text in one pass: encodeTextGrid refuses a side outside the limits or a grid
// of the wrong length, scans the border once, then asks for one character per cell, row by row.
bool isTextSide(int side) {
  return side >= kMinMazeSide && side <= kMaxMazeSide;
}

char textCell(const Maze& maze, const BorderCells& border, int index,
              const TextGridOptions& options) {
  if (index == border.start) return kTextStart;
  if (index == border.exit) return kTextExit;
  return maze.grid[static_cast<std::size_t>(index)] == kWallCell ? options.wall : options.open;
}

}  // namespace

Result<std::string> encodeTextGrid(const Maze& maze, const TextGridOptions& options) {
  if (!isTextSide(maze.rows) || !isTextSide(maze.columns) ||
      maze.grid.size() != static_cast<std::size_t>(maze.rows) * maze.columns) {
    return Failure{"A text grid holds 3 to 276 rows and columns"};
  }
  const BorderCells border = scanBorder(maze);
  std::string text;
  text.reserve(static_cast<std::size_t>(maze.rows) * (maze.columns + 1));
  for (int row = 0; row < maze.rows; ++row) {
    for (int column = 0; column < maze.columns; ++column)
      text += textCell(maze, border, row * maze.columns + column, options);
    text += '\n';
  }
  return text;
}

}  // namespace torvin

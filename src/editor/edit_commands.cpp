// The editor's keys: cursor moves, the cell toggle with start and exit placement, and the brushes.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "console/console.h"
#include "console/key_codes.h"
#include "editor/maze_editor.h"
#include "mazefile/maze.h"

namespace torvin {

namespace {

constexpr int kFastStep = 10;

bool isBrushKey(int key) {
  return key > 0 &&
         std::string_view("cCvVxXeEwWqQ").find(static_cast<char>(key)) != std::string_view::npos;
}

bool isMoveKey(int key) {
  return key == kUp || key == kDown || key == kLeft || key == kRight;
}

// A coordinate moved one cell, or ten in fast mode, stopping at the maze's edge.
int stepBack(int p, bool fast) {
  if (!fast) return p > 0 ? p - 1 : p;
  return p > kFastStep - 1 ? p - kFastStep : 0;
}

int stepOn(int p, int cells, bool fast) {
  if (!fast) return p < cells - 1 ? p + 1 : p;
  return p < cells - kFastStep ? p + kFastStep : cells - 1;
}

}  // namespace

void MazeEditor::editKey() {
  // Each byte is a command by itself: the code byte of an extended key acts as the
  // letter of the same value, so Page Down (224, 81) inverts a block like "Q".
  while (!applyKey(console.readKey())) {
  }
}

bool MazeEditor::applyKey(int key) {
  if (key == kEscape) {
    escaped = 1;
  } else if (key == kSpace) {
    toggleCell();
  } else if (key == 'r') {
    fastMode = fastMode == 0 ? 1 : 0;
  } else if (isBrushKey(key)) {
    applyBrush(key);
  } else if (isMoveKey(key)) {
    moveCursor(key);
  } else {
    return false;
  }
  return true;
}

void MazeEditor::moveCursor(int key) {
  const bool fast = fastMode != 0;
  int row = cursor / columns;
  int column = cursor % columns;
  if (key == kUp) row = stepBack(row, fast);
  if (key == kDown) row = stepOn(row, rows, fast);
  if (key == kLeft) column = stepBack(column, fast);
  if (key == kRight) column = stepOn(column, columns, fast);
  cursor = cellIndex(row, column);
  if (key == kUp || key == kDown) {
    centreRows(cursor, rows, columns);
  } else {
    centreColumns(cursor, rows, columns);
  }
}

void MazeEditor::toggleCell() {
  char& cell = grid[cursor];
  if (isBorder(cursor)) {
    toggleBorderCell(cell);
  } else {
    cell = cell == kOpenCell ? kWallCell : kOpenCell;
  }
}

// A border wall becomes whichever of start and exit is missing, the start first;
// a start or exit becomes a wall again. Any other border cell stays as it is.
void MazeEditor::toggleBorderCell(char& cell) {
  if (cell == kWallCell) {
    if ((placed & kStartPlaced) == 0) {
      cell = kEditorStart;
      placed |= kStartPlaced;
    } else if ((placed & kExitPlaced) == 0) {
      cell = kEditorExit;
      placed |= kExitPlaced;
    }
  } else if (cell == kEditorStart) {
    cell = kWallCell;
    placed &= ~kStartPlaced;
  } else if (cell == kEditorExit) {
    cell = kWallCell;
    placed &= ~kExitPlaced;
  }
}

namespace {

struct Block {
  int top, bottom, left, right;
};

// The part of a block that lies on inner cells; empty when nothing does.
Block innerPart(Block block, int rows, int columns) {
  return Block{std::max(block.top, 1), std::min(block.bottom, rows - 2), std::max(block.left, 1),
               std::min(block.right, columns - 2)};
}

template <typename Change>
void forInnerCells(std::vector<char>& grid, int rows, int columns, Block block, Change change) {
  const Block inner = innerPart(block, rows, columns);
  for (int row = inner.top; row <= inner.bottom; ++row) {
    for (int column = inner.left; column <= inner.right; ++column) {
      change(grid[static_cast<std::size_t>(row) * columns + column]);
    }
  }
}

}  // namespace

// Brushes write only "0" and "1" on inner cells, so they never touch a start or exit
// and a line never wraps into the next row.
void MazeEditor::applyBrush(int key) {
  if (isBorder(cursor)) return;
  const int half = std::isupper(key) ? 2 : 1;
  const int row = cursor / columns;
  const int column = cursor % columns;
  const Block square{row - half, row + half, column - half, column + half};
  const Block across{row, row, column - half, column + half};
  const Block down{row - half, row + half, column, column};
  auto open = [](char& cell) { cell = kOpenCell; };
  auto wall = [](char& cell) { cell = kWallCell; };
  auto invert = [](char& cell) { cell = cell == kOpenCell ? kWallCell : kOpenCell; };
  switch (std::tolower(key)) {
    case 'c':
      forInnerCells(grid, rows, columns, across, open);
      break;
    case 'v':
      forInnerCells(grid, rows, columns, down, open);
      break;
    case 'x':
      forInnerCells(grid, rows, columns, across, open);
      forInnerCells(grid, rows, columns, down, open);
      break;
    case 'e':
      forInnerCells(grid, rows, columns, square, open);
      break;
    case 'w':
      forInnerCells(grid, rows, columns, square, wall);
      break;
    case 'q':
      forInnerCells(grid, rows, columns, square, invert);
      break;
    default:
      break;
  }
}

}  // namespace torvin

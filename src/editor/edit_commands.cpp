// The editor's keys: cursor moves, the cell toggle with start and exit placement, the brushes, and
// undo and redo.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "editor/maze_editor.h"
#include "keys/key_codes.h"
#include "maze/maze.h"

namespace torvin {

namespace {

constexpr int kFastStep = 10;
constexpr int kUndoKey = 'u';
constexpr int kRedoKey = 18;  // Ctrl+R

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

// Each byte is a command by itself: the code byte of an extended key acts as the
// letter of the same value, so Page Down (224, 81) inverts a block like "Q".
bool MazeEditor::applyKey(int key) {
  endStroke();  // a key between press and release: the release got lost
  if (key == kUndoKey || key == kRedoKey) return stepHistory(key == kRedoKey);
  if (key == kEscape) {
    escaped = true;
  } else if (key == kSpace || isBrushKey(key)) {
    history.begin(cursor, placed);
    key == kSpace ? toggleCell() : applyBrush(key);
    history.end(placed);
  } else if (key == 'r') {
    fastMode = !fastMode;
  } else if (isMoveKey(key)) {
    moveCursor(key);
  } else {
    return false;
  }
  return true;
}

void MazeEditor::moveCursor(int key) {
  int row = cursor / columns;
  int column = cursor % columns;
  if (key == kUp) row = stepBack(row, fastMode);
  if (key == kDown) row = stepOn(row, rows, fastMode);
  if (key == kLeft) column = stepBack(column, fastMode);
  if (key == kRight) column = stepOn(column, columns, fastMode);
  cursor = cellIndex(row, column);
  if (key == kUp || key == kDown) {
    viewport.recentreRows(cursor, rows, columns);
  } else {
    viewport.recentreColumns(cursor, columns);
  }
}

// Undo and redo put the cursor back where the command was applied and show it there.
bool MazeEditor::stepHistory(bool forward) {
  const std::optional<int> cell = forward ? history.redo(grid, placed) : history.undo(grid, placed);
  if (!cell) return false;
  cursor = *cell;
  viewport.recentreOn(cursor, rows, columns);
  return true;
}

void MazeEditor::writeCell(int index, char value) {
  history.record(index, grid[index], value);
  grid[index] = value;
}

void MazeEditor::toggleCell() {
  const char cell = grid[cursor];
  if (isBorder(cursor)) {
    writeCell(cursor, toggledBorderCell(cell));
  } else {
    writeCell(cursor, cell == kOpenCell ? kWallCell : kOpenCell);
  }
}

// A border wall becomes whichever of start and exit is missing, the start first;
// a start or exit becomes a wall again. Any other border cell stays as it is.
char MazeEditor::toggledBorderCell(char cell) {
  if (cell == kWallCell) {
    if (!placed.start) {
      placed.start = true;
      return kEditorStart;
    }
    if (!placed.exit) {
      placed.exit = true;
      return kEditorExit;
    }
  } else if (cell == kEditorStart) {
    placed.start = false;
    return kWallCell;
  } else if (cell == kEditorExit) {
    placed.exit = false;
    return kWallCell;
  }
  return cell;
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

template <typename Visit>
void forInnerCells(int rows, int columns, Block block, Visit visit) {
  const Block inner = innerPart(block, rows, columns);
  for (int row = inner.top; row <= inner.bottom; ++row) {
    for (int column = inner.left; column <= inner.right; ++column) {
      visit(row * columns + column);
    }
  }
}

}  // namespace

// Brushes write only "0" and "1" on inner cells, so they never touch a start or exit
// and a line never wraps into the next row.
void MazeEditor::applyBrush(int key) {
  if (isBorder(cursor)) return;
  const int half = std::isupper(key) != 0 ? 2 : 1;
  const int row = cursor / columns;
  const int column = cursor % columns;
  const Block square{row - half, row + half, column - half, column + half};
  const Block across{row, row, column - half, column + half};
  const Block down{row - half, row + half, column, column};
  auto open = [this](int index) { writeCell(index, kOpenCell); };
  auto wall = [this](int index) { writeCell(index, kWallCell); };
  auto invert = [this](int index) {
    writeCell(index, grid[index] == kOpenCell ? kWallCell : kOpenCell);
  };
  switch (std::tolower(key)) {
    case 'c':
      forInnerCells(rows, columns, across, open);
      break;
    case 'v':
      forInnerCells(rows, columns, down, open);
      break;
    case 'x':
      forInnerCells(rows, columns, across, open);
      forInnerCells(rows, columns, down, open);
      break;
    case 'e':
      forInnerCells(rows, columns, square, open);
      break;
    case 'w':
      forInnerCells(rows, columns, square, wall);
      break;
    case 'q':
      forInnerCells(rows, columns, square, invert);
      break;
    default:
      break;
  }
}

}  // namespace torvin

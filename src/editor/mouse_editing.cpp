// The editor's mouse: a left press toggles a cell and a drag paints on, a right press moves the
// cursor, the wheel moves it three rows.
#include <algorithm>
#include <cstdlib>

#include "editor/maze_editor.h"
#include "keys/mouse_event.h"
#include "maze/maze.h"

namespace torvin {

namespace {

constexpr int kWheelRows = 3;

// Each cell after `from` on the way to `to`, a row or a column a step, nearest the straight line
// between them. A quick drag reports cells far apart (a finger on a phone, a mouse flicked across
// the maze): the stroke paints the passage that a slow drag over the same cells would, one that
// can be walked.
template <typename Visit>
void forCellsOnTheWay(int columns, int from, int to, Visit visit) {
  const int rowSteps = std::abs(to / columns - from / columns);
  const int columnSteps = std::abs(to % columns - from % columns);
  const int rowStep = to / columns < from / columns ? -columns : columns;
  const int columnStep = to % columns < from % columns ? -1 : 1;
  int cell = from;
  for (int row = 0, column = 0; row < rowSteps || column < columnSteps;) {
    // The step whose half-way point comes first along the line.
    if ((1 + 2 * column) * rowSteps <= (1 + 2 * row) * columnSteps) {
      cell += columnStep;
      ++column;
    } else {
      cell += rowStep;
      ++row;
    }
    visit(cell);
  }
}

}  // namespace

bool MazeEditor::applyMouse(const MouseEvent& event) {
  if (event.action == MouseAction::Release) {
    endStroke();
    return false;
  }
  if (event.action == MouseAction::WheelUp || event.action == MouseAction::WheelDown) {
    endStroke();
    return wheel(event.action == MouseAction::WheelUp ? -kWheelRows : kWheelRows);
  }
  const std::optional<int> cell = cellAt(event.column, event.row);
  if (event.action == MouseAction::LeftDrag) return cell && continueStroke(*cell);
  endStroke();  // a press before the last stroke's release: that release got lost
  if (!cell) return false;
  if (event.action == MouseAction::LeftPress) return startStroke(*cell);
  cursor = *cell;  // right press: the window stays where the user pointed
  return true;
}

// The pressed cell gets what Space would give it; the rest of the stroke paints
// that value, unless the stroke began on the border, where Space places the start
// or the exit, which are never painted.
bool MazeEditor::startStroke(int cell) {
  cursor = cell;
  stroking_ = true;
  strokeReached_ = cell;
  history.begin(cursor, placed);
  toggleCell();
  strokeValue_ = isBorder(cell) ? char{0} : grid[cell];
  return true;
}

// The cells between the last report and this one are painted too; the cursor follows the
// stroke's inner cells.
bool MazeEditor::continueStroke(int cell) {
  if (!stroking_ || strokeValue_ == 0) return false;
  bool changed = false;
  forCellsOnTheWay(columns, strokeReached_, cell, [&](int passed) {
    if (isBorder(passed)) return;
    if (grid[passed] != strokeValue_) {
      writeCell(passed, strokeValue_);
      changed = true;
    }
    if (cursor != passed) {
      cursor = passed;
      changed = true;
    }
  });
  strokeReached_ = cell;
  return changed;
}

void MazeEditor::endStroke() {
  if (!stroking_) return;
  stroking_ = false;
  history.end(placed);
}

// As for the arrow keys, the window follows the cursor.
bool MazeEditor::wheel(int rowStep) {
  const int row = std::clamp(cursor / columns + rowStep, 0, rows - 1);
  cursor = cellIndex(row, cursor % columns);
  viewport.recentreRows(cursor, rows, columns);
  return true;
}

}  // namespace torvin

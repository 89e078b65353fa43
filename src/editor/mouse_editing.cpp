// The editor's mouse: a left press toggles a cell and a drag paints on, a right press moves the
// cursor, the wheel moves it three rows.
#include <algorithm>

#include "editor/maze_editor.h"
#include "keys/mouse_event.h"
#include "maze/maze.h"

namespace torvin {

namespace {

constexpr int kWheelRows = 3;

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
  history.begin(cursor, placed);
  toggleCell();
  strokeValue_ = isBorder(cell) ? char{0} : grid[cell];
  return true;
}

bool MazeEditor::continueStroke(int cell) {
  if (!stroking_ || strokeValue_ == 0 || isBorder(cell)) return false;
  if (cell == cursor && grid[cell] == strokeValue_) return false;
  cursor = cell;
  writeCell(cell, strokeValue_);
  return true;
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

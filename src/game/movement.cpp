// The game's keys: one arrow key moves the player by swapping cells, Escape asks to quit.
#include "game/maze_game.h"
#include "keys/key_codes.h"

namespace torvin {

void MazeGame::swapCells(char& first, char& second) {
  char kept = first;
  first = second;
  second = kept;
}

void MazeGame::moveTo(int target) {
  swapCells(grid[static_cast<std::size_t>(position)], grid[static_cast<std::size_t>(target)]);
  position = target;
  ++moves;
}

// A refused step still counts as handled, so the caller redraws; the bound test comes
// first so that no cell outside the grid is ever read.
bool MazeGame::applyKey(int key) {
  switch (key) {
    case kEscape:
      escaped = true;
      return true;
    case kUp:
      if (playerRow() > 0 && cellAbove() != kWallCell) moveTo(position - columns);
      viewport.recentreRows(position, rows, columns);
      return true;
    case kDown:
      if (playerRow() < rows - 1 && cellBelow() != kWallCell) moveTo(position + columns);
      viewport.recentreRows(position, rows, columns);
      return true;
    case kLeft:
      if (playerColumn() > 0 && cellLeft() != kWallCell) moveTo(position - 1);
      viewport.recentreColumns(position, columns);
      return true;
    case kRight:
      if (playerColumn() < columns - 1 && cellRight() != kWallCell) moveTo(position + 1);
      viewport.recentreColumns(position, columns);
      return true;
    default:
      return false;  // a prefix byte or an unhandled key
  }
}

}  // namespace torvin

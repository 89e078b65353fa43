// The visible window on a maze larger than the screen window, and how it follows a cell.
#include "game/viewport.h"

namespace torvin {

void recentre(int p, int cells, int window, int& first, int& last) {
  if (cells <= window) return;
  int half = (window - 1) / 2;
  if (p < half) {
    first = 0;
  } else if (p + half > cells - 1) {
    first = cells - window;
  } else {
    first = p - half;
  }
  last = first + window - 1;
}

void Viewport::recentreRows(int position, int rows, int columns, int windowRows) {
  recentre(position / columns, rows, windowRows, top, bottom);
}

void Viewport::recentreColumns(int position, int columns, int windowColumns) {
  recentre(position % columns, columns, windowColumns, left, right);
}

}  // namespace torvin

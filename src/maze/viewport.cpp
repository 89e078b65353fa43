// The visible window on a maze larger than the screen window, and how it follows a cell.
#include "maze/viewport.h"

namespace torvin {

namespace {

// The window of `window` cells over `cells` cells that keeps cell p in its middle
// where the edges allow; first and last are left alone when the maze fits.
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

}  // namespace

ScrollFlags Viewport::scrollFlagsFor(int rows, int columns) const {
  return ScrollFlags{.rows = rows > windowRows(), .columns = columns > windowColumns()};
}

void Viewport::recentreRows(int position, int rows, int columns) {
  recentre(position / columns, rows, windowRows(), top, bottom);
}

void Viewport::recentreColumns(int position, int columns) {
  recentre(position % columns, columns, windowColumns(), left, right);
}

void Viewport::recentreOn(int position, int rows, int columns) {
  recentreRows(position, rows, columns);
  recentreColumns(position, columns);
}

void fitWindow(Viewport& viewport, ScrollFlags& scrollFlags, int windowRows, int windowColumns,
               int position, int rows, int columns) {
  if (viewport.windowRows() == windowRows && viewport.windowColumns() == windowColumns) return;
  viewport = Viewport(windowRows, windowColumns);
  scrollFlags = viewport.scrollFlagsFor(rows, columns);
  viewport.recentreOn(position, rows, columns);
}

}  // namespace torvin

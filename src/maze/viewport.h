// The visible window on a maze larger than the screen window, and how it follows a cell.
#pragma once

namespace torvin {

// The directions in which a maze is larger than its window, so that the window scrolls;
// set once with the maze and fixed after.
struct ScrollFlags {
  bool rows = false;     // the maze has more rows than the window
  bool columns = false;  // the maze has more columns than the window

  bool any() const { return rows || columns; }
  bool operator==(const ScrollFlags&) const = default;
};

// All bounds inclusive. The window's size is fixed when it is made: bottom - top and
// right - left never change. A direction in which the maze fits the window keeps its
// starting bounds, which the scroll arrows rely on.
struct Viewport {
  int top = 0;
  int bottom;
  int left = 0;
  int right;

  Viewport(int windowRows, int windowColumns) : bottom(windowRows - 1), right(windowColumns - 1) {}

  int windowRows() const { return bottom - top + 1; }
  int windowColumns() const { return right - left + 1; }
  // The directions in which a maze of rows x columns is larger than this window.
  ScrollFlags scrollFlagsFor(int rows, int columns) const;

  // Keeps the row of cell index `position` in the window's middle except near the maze's
  // top and bottom; does nothing when the maze has no more rows than the window.
  void recentreRows(int position, int rows, int columns);
  // The same for the columns.
  void recentreColumns(int position, int columns);
  // Both: the window on a cell that may lie anywhere.
  void recentreOn(int position, int rows, int columns);
};

// The window made windowRows x windowColumns on a maze of rows x columns, with the scroll flags
// of its new size, and centred on the cell at `position` as a first window is. A window of that
// size already is left as it is: only a new size moves it.
void fitWindow(Viewport& viewport, ScrollFlags& scrollFlags, int windowRows, int windowColumns,
               int position, int rows, int columns);

// Blank cells before a maze of `cells` cells centred in a window of `window`; the
// extra one of an odd gap goes first. 0 when the maze fills the window.
inline int centringMargin(int cells, int window) {
  return cells < window ? (window - cells + 1) / 2 : 0;
}

}  // namespace torvin

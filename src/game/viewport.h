// The visible window on a maze larger than the screen window, and how it follows a cell.
#pragma once

namespace torvin {

inline constexpr int kGameWindow = 19;  // the game shows 19 x 19 cells

// The directions in which a maze is larger than its window, so that the window scrolls;
// set once with the maze and fixed after.
struct ScrollFlags {
  bool rows = false;     // the maze has more rows than the window
  bool columns = false;  // the maze has more columns than the window

  bool any() const { return rows || columns; }
  bool operator==(const ScrollFlags&) const = default;
};

// All bounds inclusive. A direction in which the maze fits the window keeps its
// starting bounds, which the scroll arrows rely on.
struct Viewport {
  int top = 0;
  int bottom = kGameWindow - 1;
  int left = 0;
  int right = kGameWindow - 1;

  Viewport() = default;
  Viewport(int windowRows, int windowColumns) : bottom(windowRows - 1), right(windowColumns - 1) {}

  // Keeps the row of position in the window's middle except near the maze's
  // top and bottom; does nothing when the maze has at most windowRows rows.
  void recentreRows(int position, int rows, int columns, int windowRows = kGameWindow);
  void recentreColumns(int position, int columns, int windowColumns = kGameWindow);
};

// Blank cells before a maze of `cells` cells centred in a window of `window`; the
// extra one of an odd gap goes first. 0 when the maze fills the window.
inline int centringMargin(int cells, int window) {
  return cells < window ? (window - cells + 1) / 2 : 0;
}

// The window of `window` cells over `cells` cells that keeps cell p in its middle
// where the edges allow; first and last are left alone when the maze fits.
void recentre(int p, int cells, int window, int& first, int& last);

}  // namespace torvin

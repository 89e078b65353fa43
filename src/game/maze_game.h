// The play state of one game: the maze, the player, the exit and the window that follows the
// player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maze/maze.h"
#include "maze/viewport.h"
#include "screens/layout.h"

namespace torvin {

inline constexpr int kGameWindow =
    gameGeometry(kClassicLayout).rows;  // the game shows 19 x 19 cells

// Plain state: keys change it, and the game screen draws it on a console of its own.
struct MazeGame {
  // Takes the maze, finds its start, its exit and the shortest way between them, and
  // places the first window. `loadedAs` is what the maze was loaded as: a path, or a
  // level's name. False, with the game left unplayable, for a maze that
  // unplayableReason refuses.
  bool loadMaze(std::string_view loadedAs, Maze maze);

  int cellIndex(int row, int column) const { return row * columns + column; }
  int playerRow() const { return position / columns; }
  int playerColumn() const { return position % columns; }
  bool won() const { return position == exit; }

  // Applies one key as the console decodes it: an arrow (or H, P, K, M) steps the player
  // and the window follows, Escape raises `escaped`. False for any other key, which
  // changes nothing.
  bool applyKey(int key);
  // The neighbours' codes; read only after the bound test of that direction.
  char cellAbove() const { return grid[position - columns]; }
  char cellBelow() const { return grid[position + columns]; }
  char cellLeft() const { return grid[position - 1]; }
  char cellRight() const { return grid[position + 1]; }
  static void swapCells(char& first, char& second);
  // The window as large as the game screen has room for on that terminal, centred on the
  // player when its size changes.
  void fitWindow(const Layout& layout);

  int rows = 0;
  int columns = 0;
  std::vector<char> grid;
  int moves = 0;
  Viewport viewport{kGameWindow, kGameWindow};
  ScrollFlags scrollFlags;
  std::string source;  // as given to loadMaze; the screen shows its last part
  int position = 0;
  int exit = -1;
  bool escaped = false;  // from Escape until the quit question is answered
  int shortestWay = -1;  // steps from the start to the exit; -1 when no way leads there

 private:
  void moveTo(int target);
};

}  // namespace torvin

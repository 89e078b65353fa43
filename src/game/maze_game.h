// The play state of one game: the maze, the player, the exit and the window that follows the
// player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/play_stopwatch.h"
#include "maze/maze.h"
#include "maze/viewport.h"

namespace torvin {

class Console;

inline constexpr int kGameWindow = 19;  // the game shows 19 x 19 cells

// Width in columns that a file name may take in the side panel, ellipsis included.
inline constexpr int kGameNameColumns = 19;

struct MazeGame {
  explicit MazeGame(Console& gameConsole);

  // Takes the maze, finds its start, its exit and the shortest way between them, and
  // places the first window. The name shown is the part of displaySource after its
  // last "/" or "\" (a path, or a level's name). False, with the game left unplayable,
  // for a maze that unplayableReason refuses.
  bool loadMaze(std::string_view displaySource, Maze maze);

  int cellIndex(int row, int column) const { return row * columns + column; }
  int playerRow() const { return position / columns; }
  int playerColumn() const { return position % columns; }

  // Clears the console and draws the whole game screen; changes nothing.
  void drawGame();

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

  void waitForEnter();

  Console& console;
  int rows = 0;
  int columns = 0;
  std::vector<char> grid;
  int moves = 0;
  Viewport viewport{kGameWindow, kGameWindow};
  ScrollFlags scrollFlags;
  std::string fileName;  // already in the terminal's encoding and safe to print
  int position = 0;
  int exit = -1;
  bool escaped = false;    // from Escape until the quit question is answered
  int shortestWay = -1;    // steps from the start to the exit; -1 when no way leads there
  ActiveTimeSource clock;  // the console's active time unless a test sets its own

 private:
  void moveTo(int target);
  void drawTopFrame();
  void drawWindowLines();
  void drawBottomFrame();
  void drawMazeRow(int& offset);
  void drawBlankRow();
  void drawPanel(int line);
};

}  // namespace torvin

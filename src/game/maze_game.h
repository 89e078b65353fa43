// The play state of one game: the maze, the player, the exit and the window that follows the
// player.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/result.h"
#include "game/play_stopwatch.h"
#include "game/viewport.h"
#include "mazefile/maze.h"

namespace torvin {

class Console;

// Width in columns that a file name may take in the side panel, ellipsis included.
inline constexpr int kGameNameColumns = 19;

// The start and the exit as the border scan finds them; either may be missing.
struct BorderCells {
  std::optional<int> start;  // cell index of the last "#" on the border
  std::optional<int> exit;   // cell index of the last open cell on the border
};

// Visits the left and right columns row by row, then the top and bottom rows column
// by column; the last match of each kind wins, so a saved maze gives back its start
// and exit whichever other border cells the file opens.
BorderCells scanBorder(const Maze& maze);

// Whether a maze can be played; the failure says why not.
Result<> unplayableReason(const Maze& maze);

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
  Viewport viewport;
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

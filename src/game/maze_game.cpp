// Setting up a game from a maze: its start and exit from the border scan, the name and the first
// window.
#include "game/maze_game.h"

#include <utility>

#include "maze/border.h"
#include "maze/shortest_way.h"
#include "screens/prompts.h"
#include "terminal/console.h"
#include "text/display_name.h"

namespace torvin {

MazeGame::MazeGame(Console& gameConsole)
    : console(gameConsole), clock([&gameConsole] { return gameConsole.activeTime(); }) {}

bool MazeGame::loadMaze(std::string_view displaySource, Maze maze) {
  escaped = false;
  scrollFlags = ScrollFlags{};
  moves = 0;
  viewport = Viewport(kGameWindow, kGameWindow);
  fileName = displayName(displaySource, kGameNameColumns, console.rendition());
  BorderCells border = scanBorder(maze);
  rows = maze.rows;
  columns = maze.columns;
  grid = std::move(maze.grid);
  shortestWay = -1;
  if (!border.start || !border.exit) {
    exit = -1;  // never reached: there is nothing to play
    return false;
  }
  exit = *border.exit;
  position = *border.start;
  shortestWay = torvin::shortestWay(rows, columns, grid, position, exit).value_or(-1);
  scrollFlags = viewport.scrollFlagsFor(rows, columns);
  viewport.recentreOn(position, rows, columns);
  return true;
}

void MazeGame::waitForEnter() {
  torvin::waitForEnter(console);
}

}  // namespace torvin

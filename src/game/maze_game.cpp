// Setting up a game from a maze: its start and exit from the border scan, and the first window.
#include "game/maze_game.h"

#include <utility>

#include "maze/border.h"
#include "maze/shortest_way.h"

namespace torvin {

bool MazeGame::loadMaze(std::string_view loadedAs, Maze maze) {
  escaped = false;
  moves = 0;
  viewport = Viewport(kGameWindow, kGameWindow);
  source = loadedAs;
  BorderCells border = scanBorder(maze);
  rows = maze.rows;
  columns = maze.columns;
  grid = std::move(maze.grid);
  scrollFlags = ScrollFlags{};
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

void MazeGame::fitWindow(const Layout& layout) {
  const WindowGeometry window = gameGeometry(layout, rows, columns);
  torvin::fitWindow(viewport, scrollFlags, window.rows, window.columns, position, rows, columns);
}

}  // namespace torvin

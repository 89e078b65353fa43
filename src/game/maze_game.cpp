// Setting up a game from a maze: the border scan for start and exit, the name and the first window.
#include "game/maze_game.h"

#include <utility>

#include "game/shortest_way.h"
#include "screens/prompts.h"
#include "terminal/console.h"
#include "text/display_name.h"

namespace torvin {

namespace {

void noteBorderCell(const Maze& maze, int row, int column, BorderCells& found) {
  int index = row * maze.columns + column;
  char cell = maze.grid[static_cast<std::size_t>(index)];
  if (cell == kStartCell) found.start = index;
  if (cell == kOpenCell) found.exit = index;
}

bool hasWholeGrid(const Maze& maze) {
  return maze.rows > 0 && maze.columns > 0 &&
         maze.grid.size() == static_cast<std::size_t>(maze.rows) * maze.columns;
}

}  // namespace

BorderCells scanBorder(const Maze& maze) {
  BorderCells found;
  if (!hasWholeGrid(maze)) return found;
  for (int row = 0; row < maze.rows; ++row) {
    noteBorderCell(maze, row, 0, found);
    noteBorderCell(maze, row, maze.columns - 1, found);
  }
  for (int column = 0; column < maze.columns; ++column) {
    noteBorderCell(maze, 0, column, found);
    noteBorderCell(maze, maze.rows - 1, column, found);
  }
  return found;
}

Result<> unplayableReason(const Maze& maze) {
  if (!hasWholeGrid(maze)) return Failure{"The maze has no cells"};
  BorderCells border = scanBorder(maze);
  if (!border.start || !border.exit) return Failure{"The maze has no start or no exit"};
  return {};
}

MazeGame::MazeGame(Console& gameConsole)
    : console(gameConsole), clock([&gameConsole] { return gameConsole.activeTime(); }) {}

bool MazeGame::loadMaze(std::string_view displaySource, Maze maze) {
  escaped = false;
  scrollFlags = ScrollFlags{};
  moves = 0;
  viewport = Viewport();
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
  if (rows > kGameWindow) {
    scrollFlags.rows = true;
    viewport.recentreRows(position, rows, columns);
  }
  if (columns > kGameWindow) {
    scrollFlags.columns = true;
    viewport.recentreColumns(position, columns);
  }
  return true;
}

void MazeGame::waitForEnter() {
  torvin::waitForEnter(console);
}

}  // namespace torvin

// Drawing a maze as SVG: one path for the walls, a row's run of walls as one rectangle.
#include "mazetool/maze_svg.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "maze/border.h"
#include "maze/shortest_way.h"

namespace torvin {

namespace {

std::string millimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fmm", value);
  return text;
}

bool isWall(const Maze& maze, int row, int column) {
  return maze.grid[static_cast<std::size_t>(row * maze.columns + column)] == kWallCell;
}

// The outline of every run of walls in the grid, in cell units.
std::string wallPath(const Maze& maze) {
  std::string path;
  for (int row = 0; row < maze.rows; ++row) {
    int column = 0;
    while (column < maze.columns) {
      if (!isWall(maze, row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < maze.columns && isWall(maze, row, column))
        ++column;
      path += "M" + std::to_string(first) + " " + std::to_string(row) + "h" +
              std::to_string(column - first) + "v1h-" + std::to_string(column - first) + "z";
    }
  }
  return path;
}

std::string markedCell(const Maze& maze, int index, const char* colour, const char* letter) {
  const std::string x = std::to_string(index % maze.columns);
  const std::string y = std::to_string(index / maze.columns);
  return "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"1\" height=\"1\" fill=\"" + colour +
         "\"/>\n<text x=\"" + x + ".5\" y=\"" + y +
         ".75\" font-size=\"0.7\" font-family=\"sans-serif\" text-anchor=\"middle\">" + letter +
         "</text>\n";
}

std::string wayLine(const Maze& maze, const std::vector<int>& cells) {
  std::string points;
  for (const int index : cells) {
    if (!points.empty()) points += ' ';
    points +=
        std::to_string(index % maze.columns) + ".5," + std::to_string(index / maze.columns) + ".5";
  }
  return "<polyline points=\"" + points +
         "\" fill=\"none\" stroke=\"#1f5fd6\" stroke-width=\"0.3\" stroke-linecap=\"round\" "
         "stroke-linejoin=\"round\"/>\n";
}

Result<std::vector<int>> shortestWayOf(const Maze& maze, const BorderCells& border) {
  if (!border.start || !border.exit) return Failure{"The maze has no start or no exit"};
  std::optional<std::vector<int>> cells =
      shortestWayCells(maze.rows, maze.columns, maze.grid, *border.start, *border.exit);
  if (!cells) return Failure{"No way leads from the start to the exit"};
  return std::move(*cells);
}

}  // namespace

Result<std::string> mazeSvg(const Maze& maze, bool withWay) {
  if (maze.rows < 1 || maze.columns < 1 ||
      maze.grid.size() != static_cast<std::size_t>(maze.rows) * maze.columns) {
    return Failure{"The maze has no cells"};
  }
  const BorderCells border = scanBorder(maze);
  std::string way;
  if (withWay) {
    const Result<std::vector<int>> cells = shortestWayOf(maze, border);
    if (!cells.ok()) return cells.failure();
    way = wayLine(maze, cells.value());
  }
  const double cell =
      std::min({kMaxPictureWidthMm / maze.columns, kMaxPictureHeightMm / maze.rows, kMaxCellMm});
  const std::string columns = std::to_string(maze.columns);
  const std::string rows = std::to_string(maze.rows);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      millimetres(cell * maze.columns) + "\" height=\"" + millimetres(cell * maze.rows) +
      "\" viewBox=\"0 0 " + columns + " " + rows + "\">\n<title>Maze of " + rows + " rows and " +
      columns + " columns</title>\n<rect width=\"" + columns + "\" height=\"" + rows +
      "\" fill=\"white\"/>\n<path fill=\"black\" shape-rendering=\"crispEdges\" d=\"" +
      wallPath(maze) + "\"/>\n";
  if (border.start) svg += markedCell(maze, *border.start, "#5cd65c", "S");
  if (border.exit) svg += markedCell(maze, *border.exit, "#f06060", "E");
  return svg + way + "</svg>\n";
}

}  // namespace torvin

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

// Builds the picture as one string, back to front: white ground, walls, the optional way, then the
// marks. The viewBox is as wide and high as the grid, so that everything drawn uses cells as units
// and only the outer width and height are in millimetres. The way is worked out before any
// drawing, so its failure returns without a partial picture.
bool isWall(const Maze& maze, int row, int column) {
  const auto index = static_cast<std::size_t>(row) * static_cast<std::size_t>(maze.columns) +
                     static_cast<std::size_t>(column);
  return maze.grid[index] == kWallCell;
}

// The outline of every run of walls in the grid, in cell units.
std::string wallPath(const Maze& maze) {
  std::string path;
  for (int row = 0; row < maze.rows; ++row) {
    int column = 0;
    // Either branch moves column past what it has read, and a run ends at the row's end at the
    // latest, so no rectangle spans two rows.
    while (column < maze.columns) {
      if (!isWall(maze, row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < maze.columns && isWall(maze, row, column))
        ++column;
      char run[64];
      // Walls in columns 2 to 4 of row 1 give "M2 1h3v1h-3z": start at the corner, 3 right, 1
      // down, 3 back, close.
      std::snprintf(run, sizeof run, "M%d %dh%dv1h-%dz", first, row, column - first,
                    column - first);
      path += run;
    }
  }
  return path;
}

std::string markedCell(const Maze& maze, int index, const char* colour, char letter) {
  const int x = index % maze.columns;
  const int y = index / maze.columns;
  char mark[256];
  // The fractions are literal text after whole numbers: with 10 columns, index 24 has x 4 and y 2,
  // so its letter is centred on 4.5 with its baseline at 2.75.
  std::snprintf(mark, sizeof mark,
                R"(<rect x="%d" y="%d" width="1" height="1" fill="%s"/>)"
                "\n"
                R"(<text x="%d.5" y="%d.75" font-size="0.7" font-family="sans-serif" )"
                R"(text-anchor="middle">%c</text>)"
                "\n",
                x, y, colour, x, y, letter);
  return mark;
}

std::string wayLine(const Maze& maze, const std::vector<int>& cells) {
  std::string line = R"(<polyline points=")";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    char point[32];
    // Points are cell centres: with 10 columns, cells 12 and 13 become "2.5,1.5 3.5,1.5".
    std::snprintf(point, sizeof point, "%s%d.5,%d.5", i == 0 ? "" : " ", cells[i] % maze.columns,
                  cells[i] / maze.columns);
    line += point;
  }
  return line + R"(" fill="none" stroke="#1f5fd6" stroke-width="0.3" stroke-linecap="round" )"
                R"(stroke-linejoin="round"/>)"
                "\n";
}

Result<std::vector<int>> shortestWayOf(const Maze& maze, const BorderCells& border) {
  // Checked first because both optionals are dereferenced in the call below.
  if (!border.start || !border.exit) return Failure{"The maze has no start or no exit"};
  std::optional<std::vector<int>> cells =
      shortestWayCells(maze.rows, maze.columns, maze.grid, *border.start, *border.exit);
  if (!cells) return Failure{"No way leads from the start to the exit"};
  return std::move(*cells);
}

}  // namespace

Result<std::string> mazeSvg(const Maze& maze, bool withWay) {
  // Besides matching the grid's length, both sides must be at least 1, since they are divisors in
  // the cell size.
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
  // The tightest of three limits keeps cells square and the picture in bounds: 100 x 100 cells get
  // min(1.8, 2.5, 10) = 1.8 mm, while 5 x 5 cells stop at 10 mm.
  const double cell =
      std::min({kMaxPictureWidthMm / maze.columns, kMaxPictureHeightMm / maze.rows, kMaxCellMm});
  char head[512];
  // The argument order follows the format: columns before rows for the sizes and the viewBox, rows
  // before columns for the title.
  std::snprintf(head, sizeof head,
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.2fmm" height="%.2fmm" )"
                R"(viewBox="0 0 %d %d">)"
                "\n<title>Maze of %d rows and %d columns</title>\n"
                R"(<rect width="%d" height="%d" fill="white"/>)"
                "\n",
                cell * maze.columns, cell * maze.rows, maze.columns, maze.rows, maze.rows,
                maze.columns, maze.columns, maze.rows);
  std::string svg = head;
  svg += R"(<path fill="black" shape-rendering="crispEdges" d=")";
  svg += wallPath(maze);
  svg += "\"/>\n";
  svg += way;  // under the marks, so that their letters stay readable
  // Without the way, a missing start or exit is no failure; its mark is just left out.
  if (border.start) svg += markedCell(maze, *border.start, "#5cd65c", 'S');
  if (border.exit) svg += markedCell(maze, *border.exit, "#f06060", 'E');
  return svg + "</svg>\n";
}

}  // namespace torvin

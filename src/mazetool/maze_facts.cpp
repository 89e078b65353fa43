// The facts of a maze that `torvin-maze info` prints, and their wording.
#include "mazetool/maze_facts.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "maze/border.h"
#include "maze/shortest_way.h"
#include "text/character_width.h"

namespace torvin {

namespace {

// Works out a maze's facts once, as a plain value, and then words them as lines, as JSON or as the
// reason why the maze cannot be played. The border scan gives the start and the exit; the shortest
// way is sought only when both are found, and the dead ends are counted without those two cells.
// The wording functions read the facts and not the maze, so the forms cannot disagree. Cells are
// indexes counted row by row from 0 until they are worded.
bool isOpen(const Maze& maze, int row, int column) {
  // A place outside the grid counts as closed, so the neighbours of a border cell can be asked for
  // without a check by the caller.
  if (row < 0 || row >= maze.rows || column < 0 || column >= maze.columns) return false;
  const auto index = static_cast<std::size_t>(row) * static_cast<std::size_t>(maze.columns) +
                     static_cast<std::size_t>(column);
  return maze.grid[index] != kWallCell;
}

int openNeighbours(const Maze& maze, int row, int column) {
  const bool open[] = {isOpen(maze, row - 1, column), isOpen(maze, row + 1, column),
                       isOpen(maze, row, column - 1), isOpen(maze, row, column + 1)};
  return static_cast<int>(std::count(std::begin(open), std::end(open), true));
}

int countDeadEnds(const Maze& maze, const BorderCells& border) {
  int count = 0;
  for (int row = 0; row < maze.rows; ++row) {
    for (int column = 0; column < maze.columns; ++column) {
      const int index = row * maze.columns + column;
      // A start or exit that was not found is an empty optional, which equals no index, so no cell
      // is passed over for it.
      if (index == border.start || index == border.exit || !isOpen(maze, row, column)) continue;
      // Exactly one: an open cell shut in on all four sides is not a dead end.
      if (openNeighbours(maze, row, column) == 1) ++count;
    }
  }
  return count;
}

// Rows and columns are counted from 1 here: with 5 columns, index 23 is row 23 / 5 + 1 = 5 and
// column 23 % 5 + 1 = 4.
std::string cellText(const std::optional<int>& index, int columns) {
  if (!index) return "none";
  return "row " + std::to_string(*index / columns + 1) + ", column " +
         std::to_string(*index % columns + 1);
}

std::string jsonCell(const std::optional<int>& index, int columns) {
  if (!index) return "null";
  return R"({"row":)" + std::to_string(*index / columns + 1) + R"(,"column":)" +
         std::to_string(*index % columns + 1) + "}";
}

// A JSON string of the name: controls (C1 ones too, which some terminals obey) as \u escapes,
// and each byte of a broken character as U+FFFD, since JSON text is UTF-8.
std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    char32_t codePoint = 0;
    const std::size_t length = utf8CharacterLength(text, at, codePoint);
    if (length == 0) {
      json += "\\ufffd";
      // One byte on, so that the search for the next whole character resumes right after the
      // broken byte and the loop still moves forward.
      ++at;
      continue;
    }
    if (codePoint == '"' || codePoint == '\\') {
      json += '\\';
      // Both characters are ASCII, so the cast loses nothing.
      json += static_cast<char>(codePoint);
    } else if (isControlCodePoint(codePoint)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(codePoint));
      json += escape;
    } else {
      json.append(text.substr(at, length));
    }
    at += length;
  }
  return json + "\"";
}

}  // namespace

MazeFacts mazeFacts(const Maze& maze) {
  MazeFacts facts;
  facts.rows = maze.rows;
  facts.columns = maze.columns;
  // The dead end count indexes the grid by row and column and would read past one that is too
  // short. Such a maze keeps its stated size, with no start, exit or way and 0 dead ends.
  if (maze.grid.size() != static_cast<std::size_t>(maze.rows) * maze.columns) return facts;
  const BorderCells border = scanBorder(maze);
  facts.start = border.start;
  facts.exit = border.exit;
  if (border.start && border.exit) {
    facts.shortestWay =
        shortestWay(maze.rows, maze.columns, maze.grid, *border.start, *border.exit);
  }
  facts.deadEnds = countDeadEnds(maze, border);
  return facts;
}

std::string describeFacts(const MazeFacts& facts) {
  const bool reachable = facts.shortestWay.has_value();
  return "size: " + std::to_string(facts.rows) + " rows x " + std::to_string(facts.columns) +
         " columns\n" + "start: " + cellText(facts.start, facts.columns) + "\n" +
         "exit: " + cellText(facts.exit, facts.columns) + "\n" +
         "exit reachable: " + (reachable ? "yes" : "no") + "\n" + "shortest way: " +
         (reachable ? std::to_string(*facts.shortestWay) + " steps" : std::string("none")) + "\n" +
         "dead ends: " + std::to_string(facts.deadEnds) + "\n";
}

// Only the name needs escaping: the other values are numbers, true, false or null.
std::string factsAsJson(const MazeFacts& facts, std::string_view name) {
  const bool reachable = facts.shortestWay.has_value();
  return R"({"file":)" + jsonString(name) + R"(,"rows":)" + std::to_string(facts.rows) +
         R"(,"columns":)" + std::to_string(facts.columns) + R"(,"start":)" +
         jsonCell(facts.start, facts.columns) + R"(,"exit":)" +
         jsonCell(facts.exit, facts.columns) + R"(,"exit_reachable":)" +
         (reachable ? "true" : "false") + R"(,"shortest_way":)" +
         (reachable ? std::to_string(*facts.shortestWay) : std::string("null")) +
         R"(,"dead_ends":)" + std::to_string(facts.deadEnds) + "}";
}

std::optional<std::string> unplayableFact(const MazeFacts& facts) {
  // The missing ends are tested before the way, because the shortest way is empty without them too
  // and the last message would then hide the real cause.
  if (!facts.start && !facts.exit) return "The maze has no start and no exit";
  if (!facts.start) return "The maze has no start";
  if (!facts.exit) return "The maze has no exit";
  if (!facts.shortestWay) return "No way leads from the start to the exit";
  return std::nullopt;
}

}  // namespace torvin

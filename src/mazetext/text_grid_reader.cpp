// Reading a text grid into a maze, naming the line and column of the first fault.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "maze/border.h"
#include "mazetext/text_grid.h"
#include "text/byte_name.h"

namespace torvin {

namespace {

// A cell's place in the text, counted from 1 as editors count lines and columns.
struct Place {
  int line = 0;
  int column = 0;
};

std::string placeName(Place place) {
  return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
}

Failure faultAt(Place place, const std::string& what) {
  return Failure{placeName(place) + ": " + what};
}

// "1 row", "2 rows" and the like.
std::string counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

Failure faultAtLine(int line, const std::string& what) {
  return Failure{"line " + std::to_string(line) + ": " + what};
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines of the text without their line ends (LF, CR LF, or CR alone as old editors end
// them) and without the empty lines at its end; at most one more than a maze's rows, so a
// huge text is split no further than its first fault.
std::vector<std::string_view> gridLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() <= static_cast<std::size_t>(kMaxMazeSide)) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}

// A cell's character as the fault lines name it.
std::string cellName(char character) {
  return character == ' ' ? std::string("a space") : byteName(character);
}

// Reads the cells row by row, in the order an editor shows them, so that the first fault
// named is the first one a reader of the text meets.
class GridReader {
 public:
  GridReader(std::vector<std::string_view> lines, const TextGridOptions& options)
      : options_(options),
        lines_(std::move(lines)),
        rows_(static_cast<int>(lines_.size())),
        width_(lines_.empty() ? 0 : lines_.front().size()) {
    maze_.rows = rows_;
    maze_.columns = columns();
  }

  Result<Maze> read() {
    if (lines_.empty()) return faultAtLine(1, "no maze grid in the text");
    for (int row = 0; row < std::min(rows_, kMaxMazeSide); ++row) {
      const Result<> rowRead = readRow(row);
      if (!rowRead.ok()) return rowRead.failure();
    }
    if (rows_ > kMaxMazeSide) return faultAtLine(kMaxMazeSide + 1, "more than 276 rows");
    if (rows_ < kMinMazeSide) {
      return faultAtLine(rows_ + 1, "the grid ends after " + counted(rows_, "row") +
                                        ", and a maze has at least 3");
    }
    if (options_.endsFromBorderGaps) {
      const Result<> ends = takeEndsFromBorder();
      if (!ends.ok()) return ends.failure();
    }
    const Result<> exit = checkExit();
    if (!exit.ok()) return exit.failure();
    return finishedMaze();
  }

 private:
  int columns() const { return static_cast<int>(width_); }
  int indexOf(Place place) const { return (place.line - 1) * columns() + place.column - 1; }
  Place placeOf(int index) const { return Place{index / columns() + 1, index % columns() + 1}; }

  Result<> readRow(int row) {
    const std::string_view line = lines_[static_cast<std::size_t>(row)];
    const std::size_t cells = std::min({line.size(), width_, std::size_t{kMaxMazeSide}});
    for (std::size_t column = 0; column < cells; ++column) {
      Result<> cellRead = readCell(row, static_cast<int>(column), line[column]);
      if (!cellRead.ok()) return cellRead;
    }
    return checkRowEnd(row, line.size());
  }

  Result<> checkRowEnd(int row, std::size_t length) const {
    const int line = row + 1;
    const int count = static_cast<int>(std::min(length, std::size_t{kMaxMazeSide} + 1));
    if (row == 0 && length > static_cast<std::size_t>(kMaxMazeSide)) {
      return faultAt({line, kMaxMazeSide + 1}, "more than 276 columns");
    }
    if (row == 0 && length < static_cast<std::size_t>(kMinMazeSide)) {
      return faultAt({line, count + 1}, "the row ends after " + counted(count, "column") +
                                            ", and a maze has at least 3");
    }
    if (length > width_) {
      return faultAt({line, columns() + 1},
                     "the row is longer than the first row's " + std::to_string(columns()));
    }
    if (length < width_) {
      const bool spaces = options_.open == ' ' || options_.wall == ' ';
      return faultAt({line, count + 1}, "the row ends after " + counted(count, "column") +
                                            ", not " + std::to_string(columns()) +
                                            (spaces ? " (trailing spaces removed?)" : ""));
    }
    return {};
  }

  Result<> readCell(int row, int column, char character) {
    const Place place{row + 1, column + 1};
    if (character == options_.wall) return store(kWallCell);
    if (character == options_.open) return store(kOpenCell);
    if (character == kTextStart) return storeMarker(start_, place, "start (S)", kStartCell);
    if (character == kTextExit) return storeMarker(exit_, place, "exit (E)", kOpenCell);
    return faultAt(place, byteName(character) + " is not a maze cell (" + cellName(options_.wall) +
                              ", " + cellName(options_.open) + R"(, "S" or "E"))");
  }

  Result<> store(char cell) {
    maze_.grid.push_back(cell);
    return {};
  }

  bool onBorder(Place place) const {
    return place.line == 1 || place.line == rows_ || place.column == 1 || place.column == columns();
  }

  Result<> storeMarker(std::optional<Place>& seen, Place place, const std::string& marker,
                       char cell) {
    if (seen) return faultAt(place, "a second " + marker + "; the first is at " + placeName(*seen));
    if (!onBorder(place)) return faultAt(place, "the " + marker + " is not on the border");
    seen = place;
    return store(cell);
  }

  // The border's cells in reading order, the way an editor shows them: row by row, left to
  // right.
  std::vector<Place> openBorderCells() const {
    std::vector<Place> open;
    for (int line = 1; line <= rows_; ++line) {
      for (int column = 1; column <= columns(); ++column) {
        const Place place{line, column};
        if (!onBorder(place)) {
          column = columns() - 1;  // on to the row's last cell
          continue;
        }
        if (maze_.grid[static_cast<std::size_t>(indexOf(place))] != kWallCell)
          open.push_back(place);
      }
    }
    return open;
  }

  // The missing "S" or "E" from the border's gaps, which must be two with the marks among them.
  Result<> takeEndsFromBorder() {
    if (start_ && exit_) return {};
    const std::vector<Place> open = openBorderCells();
    if (open.size() > 2) {
      return faultAt(open[2],
                     "a third open border cell; the start and the exit are taken from "
                     "exactly two");
    }
    if (open.size() < 2) {
      return faultAtLine(1, "the border has " +
                                counted(static_cast<int>(open.size()), "open cell") +
                                ", and the start and the exit are taken from two");
    }
    const auto is = [&](const std::optional<Place>& mark, Place place) {
      return mark && indexOf(*mark) == indexOf(place);
    };
    const bool firstIsStart = is(start_, open[0]) || (!start_ && !is(exit_, open[0]));
    const Place start = firstIsStart ? open[0] : open[1];
    const Place exit = firstIsStart ? open[1] : open[0];
    start_ = start;
    exit_ = exit;
    maze_.grid[static_cast<std::size_t>(indexOf(start))] = kStartCell;
    maze_.grid[static_cast<std::size_t>(indexOf(exit))] = kOpenCell;
    return {};
  }

  // The game plays to the last open border cell of its scan: that must be the "E".
  Result<> checkExit() const {
    if (!exit_) return {};
    const BorderCells border = scanBorder(maze_);
    if (border.exit == indexOf(*exit_)) return {};
    return faultAt(
        placeOf(border.exit.value_or(0)),
        "the game would take this open border cell as the exit, not the E at " + placeName(*exit_));
  }

  Maze finishedMaze() {
    if (start_) maze_.grid[static_cast<std::size_t>(indexOf(*start_))] = kEditorStart;
    if (exit_) maze_.grid[static_cast<std::size_t>(indexOf(*exit_))] = kEditorExit;
    return std::move(maze_);
  }

  const TextGridOptions options_;
  const std::vector<std::string_view> lines_;
  const int rows_;
  const std::size_t width_;
  Maze maze_;
  std::optional<Place> start_;
  std::optional<Place> exit_;
};

}  // namespace

Result<Maze> decodeTextGrid(std::string_view text, const TextGridOptions& options) {
  return GridReader(gridLines(text), options).read();
}

}  // namespace torvin

// Fuzzing the text grid reader: any text is read or refused without fault; a grid that is read
// holds a maze of 3 to 276 cells each way that the maze file keeps, and that is written back
// as the text's own rows; one read with its ends taken from the border's gaps has a start and
// an exit, which the game finds in its file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mazefile/maze_file.h"
#include "mazetext/text_grid.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool isSide(int side) {
  return side >= torvin::kMinMazeSide && side <= torvin::kMaxMazeSide;
}

// The rows of an accepted text as the writer writes them: no byte-order mark, LF line ends
// where the text has CR LF or CR alone, one after the last row.
std::string writtenForm(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string rows;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
    rows += text[at] == '\r' ? '\n' : text[at];
  }
  while (!rows.empty() && rows.back() == '\n')
    rows.pop_back();
  return rows + "\n";
}

// The start and the exit of a grid read from its border's gaps are those of its saved file.
void readWithEndsFromGaps(std::string_view text) {
  torvin::TextGridOptions options;
  options.endsFromBorderGaps = true;
  const torvin::Result<torvin::Maze> read = torvin::decodeTextGrid(text, options);
  if (!read.ok()) {
    require(read.reason().starts_with("line ") && read.reason().find('\n') == std::string::npos);
    return;
  }
  const torvin::Maze& maze = read.value();
  const auto start = std::find(maze.grid.begin(), maze.grid.end(), torvin::kEditorStart);
  const auto exit = std::find(maze.grid.begin(), maze.grid.end(), torvin::kEditorExit);
  require(start != maze.grid.end() && exit != maze.grid.end());
  const torvin::Result<torvin::Maze> saved =
      torvin::decodeMaze(torvin::encodeMaze(maze.rows, maze.columns, maze.grid, 93, 276));
  require(saved.ok());
  std::string written = torvin::encodeTextGrid(saved.value()).value();
  std::erase(written, '\n');
  require(written.find('S') == static_cast<std::size_t>(start - maze.grid.begin()));
  require(written.find('E') == static_cast<std::size_t>(exit - maze.grid.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  readWithEndsFromGaps(text);
  const torvin::Result<torvin::Maze> read = torvin::decodeTextGrid(text);
  if (!read.ok()) {
    require(read.reason().starts_with("line ") && read.reason().find('\n') == std::string::npos);
    return 0;
  }
  const torvin::Maze& maze = read.value();
  require(isSide(maze.rows) && isSide(maze.columns));
  require(maze.grid.size() == static_cast<std::size_t>(maze.rows) * maze.columns);
  require(std::count(maze.grid.begin(), maze.grid.end(), torvin::kEditorStart) <= 1);
  const bool hasExit = std::count(maze.grid.begin(), maze.grid.end(), torvin::kEditorExit) == 1;

  const torvin::Result<torvin::Maze> saved =
      torvin::decodeMaze(torvin::encodeMaze(maze.rows, maze.columns, maze.grid, 93, 276));
  require(saved.ok());
  const torvin::Result<std::string> written = torvin::encodeTextGrid(saved.value());
  require(written.ok());
  // Without an "E" the writer marks the exit that the game finds.
  if (hasExit) require(written.value() == writtenForm(text));
  const torvin::Result<torvin::Maze> reread = torvin::decodeTextGrid(written.value());
  require(reread.ok());
  return 0;
}

// Encoding a grid as a maze file's text: the size header and the run-length body.
#include <algorithm>
#include <cstdio>

#include "mazefile/maze_decoder.h"
#include "mazefile/maze_file.h"

namespace torvin {

namespace {

// Turns a grid into the text that MazeDecoder reads back. The header hides each side behind a
// multiplier, then BodyWriter walks the cells once in order, and each token it appends moves its
// position past the cells that token covers.
constexpr std::size_t kLongestRun = 35;  // the count character "Z"

// The code a cell is written as; codes the format cannot hold are written as open cells.
char writtenCode(char cell) {
  switch (cell) {
    case kWallCell:
    case kEditorStart:
    case kEditorExit:
      return cell;
    default:
      return kOpenCell;
  }
}

int encodeSide(int side, int multiplier) {
  // With side 10 and multiplier 100, 1000 mod 277 gives 169; decodeSide finds 3 * 277 + 169 = 1000
  // and divides back to 10. The second modulo keeps a negative product's result from going below
  // zero.
  const long long product = static_cast<long long>(side) * multiplier;
  return static_cast<int>((product % kSizeModulus + kSizeModulus) % kSizeModulus);
}

std::string headerLine(int rows, int columns, int rowMultiplier, int columnMultiplier) {
  char line[64];
  std::snprintf(line, sizeof line, "%d %d %d %d\n", rowMultiplier, columnMultiplier,
                encodeSide(rows, rowMultiplier), encodeSide(columns, columnMultiplier));
  return line;
}

char countCharacter(std::size_t count) {
  // 9 gives "9", 10 gives "A" and 35 gives "Z"; a larger count would leave the letters that
  // takeCount accepts.
  return count <= 9 ? static_cast<char>('0' + count) : static_cast<char>('A' + (count - 10));
}

class BodyWriter {
 public:
  BodyWriter(const std::vector<char>& grid, std::size_t cellCount)
      : grid_(grid), cellCount_(cellCount) {}

  void appendTo(std::string& text) {
    text.reserve(text.size() + 2 * cellCount_);
    while (next_ < cellCount_)
      appendToken(text);
  }

 private:
  // Mapping before any comparison lets unknown codes join runs and groups of open cells.
  char cell(std::size_t index) const { return writtenCode(grid_[index]); }

  void appendToken(std::string& text) {
    const char code = cell(next_);
    if (code == kEditorStart) {
      text += kStartCell;
      ++next_;
    } else if (code == kEditorExit) {
      // A run of one: the digit 0, then the count 1.
      text += "01";
      ++next_;
    } else if (startsGroup(code)) {
      text += code == kOpenCell ? 'd' : 'n';
      next_ += 3;
    } else {
      const std::size_t run = runLength(code);
      text += code;
      text += countCharacter(run);
      next_ += run;
    }
  }

  // Open, wall, open or wall, open, wall, all three inside the grid.
  bool startsGroup(char code) const {
    const char other = code == kOpenCell ? kWallCell : kOpenCell;
    // The bounds test must come first, since it keeps both lookups inside the grid.
    return next_ + 2 < cellCount_ && cell(next_ + 1) == other && cell(next_ + 2) == code;
  }

  std::size_t runLength(char code) const {
    // Forty equal cells become a run of 35 and one of 5. A run is at least 1, so appendTo's loop
    // always advances.
    const std::size_t end = std::min(cellCount_, next_ + kLongestRun);
    std::size_t index = next_ + 1;
    while (index < end && cell(index) == code)
      ++index;
    return index - next_;
  }

  const std::vector<char>& grid_;
  const std::size_t cellCount_;
  std::size_t next_ = 0;
};

}  // namespace

std::string encodeMaze(int rows, int columns, const std::vector<char>& grid, int rowMultiplier,
                       int columnMultiplier) {
  std::string text = headerLine(rows, columns, rowMultiplier, columnMultiplier);
  const long long cells = static_cast<long long>(std::max(rows, 0)) * std::max(columns, 0);
  // A grid shorter than its sizes claim ends the body early instead of being read past its end.
  const std::size_t cellCount = std::min(grid.size(), static_cast<std::size_t>(cells));
  BodyWriter(grid, cellCount).appendTo(text);
  return text;
}

}  // namespace torvin

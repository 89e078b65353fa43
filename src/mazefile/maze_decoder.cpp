// Decoding a maze file's text fed in pieces, so a reader can stop once the grid is full.
#include "mazefile/maze_decoder.h"

#include <algorithm>
#include <climits>

namespace torvin {

namespace {

constexpr int kLastMultiplierIndex = 1;  // header: two multipliers, then the two sizes

bool isDigit(unsigned char byte) {
  return byte >= '0' && byte <= '9';
}
bool isUpper(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z';
}
bool isLower(unsigned char byte) {
  return byte >= 'a' && byte <= 'z';
}

// The white space that the header's separators match: space, \t, \n, \v, \f and \r.
bool isSpace(unsigned char byte) {
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

}  // namespace

int decodeSide(int multiplier, int encoded) {
  // The smallest k for which k * 277 + encoded divides evenly; below the multiplier for a
  // multiplier from 1 to 276, since 277 is prime.
  for (int k = 0; k < multiplier; ++k) {
    const int product = k * kSizeModulus + encoded;
    if (product % multiplier == 0) return product / multiplier;
  }
  return 0;
}

void MazeDecoder::feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (finished()) return;
    if (consumed_ == kMaxMazeFileBytes) return refuse("Not a maze file (too long)");
    ++consumed_;
    take(static_cast<unsigned char>(byte));
  }
}

Result<Maze> MazeDecoder::finish() {
  if (stage_ == Stage::Header && inNumber_ && numbersDone_ == 3) endNumber();
  switch (stage_) {
    case Stage::Header:
      refuse("Not a maze file (incomplete header)");
      break;
    case Stage::AfterHeader:
    case Stage::Token:
    case Stage::Count:
      refuse("Not a maze file (body ends too early)");
      break;
    case Stage::Full:
      return std::move(maze_);
    case Stage::Refused:
      break;
  }
  return Failure{refusal_};
}

void MazeDecoder::take(unsigned char byte) {
  switch (stage_) {
    case Stage::Header:
      return takeHeaderByte(byte);
    case Stage::AfterHeader:
      if (isSpace(byte)) return;
      stage_ = Stage::Token;
      return takeToken(byte);
    case Stage::Token:
      return takeToken(byte);
    case Stage::Count:
      return takeCount(byte);
    case Stage::Full:
    case Stage::Refused:
      return;
  }
}

// Follows the header format "%d %d %d %d\n": each number may be preceded by any white space
// and a "+" sign, and any white space after the fourth number belongs to the header.
void MazeDecoder::takeHeaderByte(unsigned char byte) {
  if (isDigit(byte)) return appendDigit(byte);
  if (signPending_) return refuse("Not a maze file (incomplete header)");
  if (inNumber_) {
    endNumber();
    if (stage_ != Stage::Header) return take(byte);
  }
  if (isSpace(byte)) return;
  if (byte == '+') {
    signPending_ = true;
    return;
  }
  if (byte == '-') return refuse("Not a maze file (negative number in header)");
  refuse("Not a maze file (incomplete header)");
}

void MazeDecoder::appendDigit(unsigned char digit) {
  long long& number = header_[numbersDone_];
  number = number * 10 + (digit - '0');
  if (number > INT_MAX) return refuse("Not a maze file (number too large in header)");
  inNumber_ = true;
  signPending_ = false;
}

void MazeDecoder::endNumber() {
  const long long number = header_[numbersDone_];
  const bool isMultiplier = numbersDone_ <= kLastMultiplierIndex;
  inNumber_ = false;
  ++numbersDone_;
  if (isMultiplier && (number < 1 || number >= kSizeModulus)) {
    return refuse("Not a maze file (bad multiplier in header)");
  }
  if (!isMultiplier && number >= kSizeModulus) {
    return refuse("Not a maze file (bad size in header)");
  }
  if (numbersDone_ == 4) startBody();
}

void MazeDecoder::startBody() {
  Maze& maze = maze_;
  maze.rows = decodeSide(static_cast<int>(header_[0]), static_cast<int>(header_[2]));
  maze.columns = decodeSide(static_cast<int>(header_[1]), static_cast<int>(header_[3]));
  if (maze.rows == 0 || maze.columns == 0) return refuse("Not a maze file (no cells)");
  maze.grid.assign(static_cast<std::size_t>(maze.rows) * maze.columns, kOpenCell);
  stage_ = Stage::AfterHeader;
}

void MazeDecoder::takeToken(unsigned char byte) {
  if (byte > 127) return refuse("Not a maze file (non-ASCII character)");
  if (isDigit(byte)) {
    runCell_ = static_cast<char>(byte);
    stage_ = Stage::Count;
    return;
  }
  if (byte == 'd') return storeGroup(kOpenCell, kWallCell);
  if (isLower(byte)) return storeGroup(kWallCell, kOpenCell);
  // A carriage return is a line break that the reading did not convert.
  if (byte == '\n' || byte == '\r') return;
  store(static_cast<char>(byte), 1);
}

void MazeDecoder::takeCount(unsigned char byte) {
  int count = 0;
  if (isDigit(byte)) {
    count = byte - '0';
  } else if (isUpper(byte)) {
    count = byte - 'A' + 10;
  } else {
    return refuse("Not a maze file (bad run length)");
  }
  if (filled_ + count > maze_.grid.size()) {
    return refuse("Not a maze file (run goes past the grid)");
  }
  stage_ = Stage::Token;
  store(runCell_, count);
}

void MazeDecoder::store(char cell, int count) {
  std::vector<char>& grid = maze_.grid;
  std::fill_n(grid.begin() + static_cast<std::ptrdiff_t>(filled_), count, cell);
  filled_ += count;
  if (filled_ == grid.size()) stage_ = Stage::Full;
}

void MazeDecoder::storeGroup(char outer, char inner) {
  std::vector<char>& grid = maze_.grid;
  if (filled_ + 3 > grid.size()) return refuse("Not a maze file (group goes past the grid)");
  grid[filled_] = outer;
  grid[filled_ + 1] = inner;
  grid[filled_ + 2] = outer;
  filled_ += 3;
  if (filled_ == grid.size()) stage_ = Stage::Full;
}

void MazeDecoder::refuse(const char* reason) {
  stage_ = Stage::Refused;
  maze_ = Maze{};
  refusal_ = reason;
}

Result<Maze> decodeMaze(std::string_view text) {
  MazeDecoder decoder;
  decoder.feed(text);
  return decoder.finish();
}

}  // namespace torvin

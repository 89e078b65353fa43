// Writing a maze file from a grid, with freshly drawn header multipliers.
#include <ctime>
#include <random>

#include "files/atomic_file.h"
#include "mazefile/maze_file.h"

namespace torvin {

namespace {

// Turns a grid into the text of a maze file and hands it back or stores it on disk. Every public
// function goes through encodeForWrite, which checks the sizes, draws the two multipliers and
// encodes. The functions that store the text differ only in the file helper they pass it to, and a
// refused maze returns its failure before that helper runs.
constexpr unsigned kMultiplierSpan = 184;  // multipliers lie in 93 to 276
constexpr int kSmallestMultiplier = 93;

int drawMultiplier(const MultiplierDraw& draw) {
  // The remainder is 0 to 183, so a draw of 200 leaves 16 and gives 109.
  return static_cast<int>(draw() % kMultiplierSpan) + kSmallestMultiplier;
}

MultiplierDraw timeSeededDraw() {
  std::mt19937 generator(static_cast<std::mt19937::result_type>(std::time(nullptr)));
  // The lambda owns its generator and must be mutable, since each call advances it; the second
  // multiplier thus continues the sequence.
  return [generator]() mutable { return static_cast<unsigned>(generator()); };
}

bool isSide(int side) {
  return side >= 1 && side <= kMaxMazeSide;
}

// The file's text, or why the maze cannot be written.
Result<std::string> encodeForWrite(int rows, int columns, const std::vector<char>& grid,
                                   const MultiplierDraw& draw) {
  // Checked before the product below, where a negative side would convert to a huge unsigned
  // number.
  if (!isSide(rows) || !isSide(columns)) return Failure{"Maze size out of range"};
  if (grid.size() != static_cast<std::size_t>(rows) * columns) {
    return Failure{"Grid does not match the maze size"};
  }
  // Separate statements fix the order, row first; as call arguments, the two draws could run in
  // either order.
  const int rowMultiplier = drawMultiplier(draw);
  const int columnMultiplier = drawMultiplier(draw);
  return encodeMaze(rows, columns, grid, rowMultiplier, columnMultiplier);
}

}  // namespace

Result<std::string> mazeFileText(int rows, int columns, const std::vector<char>& grid) {
  return encodeForWrite(rows, columns, grid, timeSeededDraw());
}

Result<> writeMazeFile(const std::string& path, int rows, int columns,
                       const std::vector<char>& grid) {
  return writeMazeFile(path, rows, columns, grid, timeSeededDraw());
}

Result<> writeMazeFile(const std::string& path, int rows, int columns,
                       const std::vector<char>& grid, const MultiplierDraw& draw) {
  // Encoding comes first, so a refused maze leaves an existing file at the path untouched.
  const Result<std::string> text = encodeForWrite(rows, columns, grid, draw);
  if (!text.ok()) return text.failure();
  return replaceFileContents(path, text.value());
}

Result<NewFileOutcome> writeNewMazeFile(const std::string& path, int rows, int columns,
                                        const std::vector<char>& grid) {
  const Result<std::string> text = encodeForWrite(rows, columns, grid, timeSeededDraw());
  if (!text.ok()) return text.failure();
  return createFileContents(path, text.value());
}

Result<std::string> writeMazeFileUnderFreeName(const std::string& folder, std::string_view stem,
                                               int rows, int columns, const std::vector<char>& grid,
                                               NewFileAccess access) {
  const Result<std::string> text = encodeForWrite(rows, columns, grid, timeSeededDraw());
  if (!text.ok()) return text.failure();
  return createUnderFreeName(folder, stem, ".mz", text.value(), access);
}

}  // namespace torvin

// Writing a maze file from a grid, with freshly drawn header multipliers.
#include <ctime>
#include <random>

#include "files/atomic_file.h"
#include "mazefile/maze_file.h"

namespace torvin {

namespace {

constexpr unsigned kMultiplierSpan = 184;  // multipliers lie in 93 to 276
constexpr int kSmallestMultiplier = 93;

int drawMultiplier(const MultiplierDraw& draw) {
  return static_cast<int>(draw() % kMultiplierSpan) + kSmallestMultiplier;
}

MultiplierDraw timeSeededDraw() {
  std::mt19937 generator(static_cast<std::mt19937::result_type>(std::time(nullptr)));
  return [generator]() mutable { return static_cast<unsigned>(generator()); };
}

MazeWrite refused(std::string reason) {
  return MazeWrite{false, std::move(reason), {}};
}

bool isSide(int side) {
  return side >= 1 && side <= kMaxMazeSide;
}

// The file's text, or why the maze cannot be written.
MazeWrite encodeForWrite(int rows, int columns, const std::vector<char>& grid,
                         const MultiplierDraw& draw, std::string& text) {
  if (!isSide(rows) || !isSide(columns)) return refused("Maze size out of range");
  if (grid.size() != static_cast<std::size_t>(rows) * columns) {
    return refused("Grid does not match the maze size");
  }
  const int rowMultiplier = drawMultiplier(draw);
  const int columnMultiplier = drawMultiplier(draw);
  text = encodeMaze(rows, columns, grid, rowMultiplier, columnMultiplier);
  return MazeWrite{true, {}, {}};
}

}  // namespace

MazeWrite writeMazeFile(const std::string& path, int rows, int columns,
                        const std::vector<char>& grid) {
  return writeMazeFile(path, rows, columns, grid, timeSeededDraw());
}

MazeWrite writeMazeFile(const std::string& path, int rows, int columns,
                        const std::vector<char>& grid, const MultiplierDraw& draw) {
  std::string text;
  if (MazeWrite encoded = encodeForWrite(rows, columns, grid, draw, text); !encoded.ok) {
    return encoded;
  }
  std::string failure = replaceFileContents(path, text);
  if (!failure.empty()) return refused(std::move(failure));
  return MazeWrite{true, {}, path};
}

MazeWrite writeMazeFileUnderFreeName(const std::string& folder, std::string_view stem, int rows,
                                     int columns, const std::vector<char>& grid) {
  std::string text;
  if (MazeWrite encoded = encodeForWrite(rows, columns, grid, timeSeededDraw(), text);
      !encoded.ok) {
    return encoded;
  }
  FileCreated created = createUnderFreeName(folder, stem, ".mz", text);
  if (!created.error.empty()) return refused(std::move(created.error));
  return MazeWrite{true, {}, std::move(created.path)};
}

}  // namespace torvin

// Share codes and text grids of the largest mazes: time to make and read each, and the
// length of the code (the counter code_chars) for mazes of each size.
#include <benchmark/benchmark.h>

#include <string>

#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "mazegen/maze_generator.h"
#include "mazetext/text_grid.h"
#include "support/maze_rows.h"
#include "support/saved_maze.h"

namespace torvin {
namespace {

// The files measured: 0 a 3 x 3 maze, 1 level 2 (31 x 31), 2 random cells at 31 x 31 (the
// worst to compress), 3 level 5 (275 x 275), 4 random cells at 276 x 276.
std::string benchFile(int which) {
  switch (which) {
    case 0:
      return testing::savedMazeFile(testing::mazeFromRows({"11#", "101", "101"}));
    case 1:
      return testing::savedMazeFile(generateMaze(2, 1));
    case 2:
      return testing::savedMazeFile(testing::randomMaze(31, 31, 7));
    case 3:
      return testing::savedMazeFile(generateMaze(kLastLevel, 1));
    default:
      return testing::savedMazeFile(testing::randomMaze(kMaxMazeSide, kMaxMazeSide, 276));
  }
}

void BM_MakeShareCode(benchmark::State& state) {
  const std::string file = benchFile(static_cast<int>(state.range(0)));
  std::string code;
  for (auto _ : state) {
    code = encodeShareCode(file).value();
    benchmark::DoNotOptimize(code);
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
  state.counters["code_chars"] = static_cast<double>(code.size());
}
BENCHMARK(BM_MakeShareCode)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_OpenShareCode(benchmark::State& state) {
  const std::string code = encodeShareCode(benchFile(static_cast<int>(state.range(0)))).value();
  for (auto _ : state)
    benchmark::DoNotOptimize(decodeShareCode(code));
}
BENCHMARK(BM_OpenShareCode)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_WriteTextGrid(benchmark::State& state) {
  const Maze maze = decodeMaze(benchFile(4)).value();
  for (auto _ : state)
    benchmark::DoNotOptimize(encodeTextGrid(maze));
}
BENCHMARK(BM_WriteTextGrid)->Unit(benchmark::kMicrosecond);

void BM_ReadTextGrid(benchmark::State& state) {
  const std::string text = encodeTextGrid(decodeMaze(benchFile(4)).value()).value();
  for (auto _ : state)
    benchmark::DoNotOptimize(decodeTextGrid(text));
}
BENCHMARK(BM_ReadTextGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvin

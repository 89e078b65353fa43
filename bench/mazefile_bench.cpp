// Benchmarks of the maze file reader and writer on the largest maze, in memory and on disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"

namespace torvin {
namespace {

// A largest maze with a mixture of runs, groups and single cells, a start and an exit.
std::vector<char> largestGrid() {
  std::mt19937 random(276);
  std::vector<char> grid(kMaxMazeSide * kMaxMazeSide);
  for (char& cell : grid)
    cell = random() % 3 ? kWallCell : kOpenCell;
  grid[7] = kEditorStart;
  grid[grid.size() - 8] = kEditorExit;
  return grid;
}

std::string temporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "torvin-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

void BM_DecodeLargestMaze(benchmark::State& state) {
  const std::string text = encodeMaze(kMaxMazeSide, kMaxMazeSide, largestGrid(), 101, 202);
  for (auto _ : state)
    benchmark::DoNotOptimize(decodeMaze(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeLargestMaze);

void BM_EncodeLargestMaze(benchmark::State& state) {
  const std::vector<char> grid = largestGrid();
  for (auto _ : state) {
    benchmark::DoNotOptimize(encodeMaze(kMaxMazeSide, kMaxMazeSide, grid, 101, 202));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * grid.size()));
}
BENCHMARK(BM_EncodeLargestMaze);

void BM_ReadLargestMazeFile(benchmark::State& state) {
  const std::string folder = temporaryFolder();
  const std::string path = folder + "/largest.mz";
  if (!writeMazeFile(path, kMaxMazeSide, kMaxMazeSide, largestGrid()).ok()) {
    state.SkipWithError("cannot write the maze file");
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(readMazeFile(path));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadLargestMazeFile);

// Each save syncs the file and its folder to disk, so this measures the disk as much as the code.
void BM_WriteLargestMazeFile(benchmark::State& state) {
  const std::string folder = temporaryFolder();
  const std::string path = folder + "/largest.mz";
  const std::vector<char> grid = largestGrid();
  for (auto _ : state) {
    benchmark::DoNotOptimize(writeMazeFile(path, kMaxMazeSide, kMaxMazeSide, grid));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteLargestMazeFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvin

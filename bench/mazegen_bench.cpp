// Time to generate one maze of each built-in level.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "mazegen/maze_generator.h"

namespace torvin {
namespace {

void BM_GenerateMaze(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(generateMaze(level, seed++));
  }
}
BENCHMARK(BM_GenerateMaze)->DenseRange(kFirstLevel, kLastLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvin

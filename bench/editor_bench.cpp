// Time for one editor key on the largest maze: the command, and the command with its redraw; the
// memory that the undo history takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <string>

#include "device/terminal_device.h"
#include "editor/editor_screen.h"
#include "editor/maze_editor.h"
#include "editor/maze_flows.h"
#include "terminal/console.h"

namespace torvin {
namespace {

constexpr int kLargest = 276;
constexpr long kKeysPerRewind = 1 << 16;

// A console on in-memory files: keys are read from a long repeated pattern, frames
// are written and thrown away now and then so the output file stays small.
class MemoryConsole {
 public:
  MemoryConsole(const std::string& pattern, Rendition rendition)
      : keysFd_(memfd_create("keys", 0)), screenFd_(memfd_create("screen", 0)) {
    std::string keys;
    while (static_cast<long>(keys.size()) < kKeysPerRewind)
      keys += pattern;
    keys.resize(kKeysPerRewind);
    if (write(keysFd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::abort();
    lseek(keysFd_, 0, SEEK_SET);
    console_ = std::make_unique<Console>(openDevice(keysFd_, screenFd_), rendition);
  }
  ~MemoryConsole() {
    console_.reset();
    close(keysFd_);
    close(screenFd_);
  }
  Console& console() { return *console_; }
  // Call once per key read; rewinds the keys before they run out (whole patterns only).
  void keyRead(benchmark::State& state) {
    if (++read_ < kKeysPerRewind) return;
    state.PauseTiming();
    console_->flush();
    lseek(keysFd_, 0, SEEK_SET);
    if (ftruncate(screenFd_, 0) != 0) std::abort();
    lseek(screenFd_, 0, SEEK_SET);
    read_ = 0;
    state.ResumeTiming();
  }

 private:
  int keysFd_;
  int screenFd_;
  std::unique_ptr<Console> console_;
  long read_ = 0;
};

const char* patternFor(int which) {
  // Moves around a square (the window scrolls), or "Q" inverting a 5 x 5 block.
  return which == 0 ? "MMMMMMMMPPPPPPPPKKKKKKKKHHHHHHHH" : "Q";
}

void BM_EditKeyAndDraw(benchmark::State& state) {
  MemoryConsole memory(patternFor(static_cast<int>(state.range(0))),
                       static_cast<Rendition>(state.range(1)));
  MazeEditor editor;
  editor.setUpMaze(kLargest, kLargest);
  editor.cursor = editor.cellIndex(kLargest / 2, kLargest / 2);
  editor.viewport.recentreOn(editor.cursor, editor.rows, editor.columns);
  for (auto _ : state) {
    editKey(memory.console(), editor);
    drawEditor(memory.console(), editor, ShowFileName::No);
    memory.keyRead(state);
  }
}
BENCHMARK(BM_EditKeyAndDraw)
    ->ArgNames({"brush", "rendition"})
    ->Args({0, static_cast<int>(Rendition::Cp949)})
    ->Args({1, static_cast<int>(Rendition::Cp949)})
    ->Args({0, static_cast<int>(Rendition::Utf8Narrow)})
    ->Unit(benchmark::kMicrosecond);

void BM_InvertBlock(benchmark::State& state) {
  MazeEditor editor;
  editor.setUpMaze(kLargest, kLargest);
  editor.cursor = editor.cellIndex(kLargest / 2, kLargest / 2);
  for (auto _ : state) {
    editor.applyKey('Q');
    benchmark::DoNotOptimize(editor.grid.data());
  }
}
BENCHMARK(BM_InvertBlock)->Unit(benchmark::kNanosecond);

// 10,000 strokes of the 5 x 5 invert brush, each on a block wholly inside the
// largest maze, so that each step keeps 25 cells; then all of them undone.
void BM_HistoryOf10000Strokes(benchmark::State& state) {
  constexpr int kStrokes = 10000;
  for (auto _ : state) {
    MazeEditor editor;
    editor.setUpMaze(kLargest, kLargest);
    std::minstd_rand random(12);
    std::uniform_int_distribution<int> place(3, kLargest - 4);
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kStrokes; ++i) {
      editor.cursor = editor.cellIndex(place(random), place(random));
      editor.applyKey('Q');
    }
    const std::size_t after = mallinfo2().uordblks;
    state.counters["history_bytes"] = static_cast<double>(after - before);
    state.counters["bytes_per_stroke"] = static_cast<double>(after - before) / kStrokes;
    state.counters["grid_bytes"] = static_cast<double>(editor.grid.size());
    while (editor.applyKey('u')) {
    }
  }
}
BENCHMARK(BM_HistoryOf10000Strokes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvin

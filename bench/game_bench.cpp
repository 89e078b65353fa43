// Time to handle one arrow key in the largest maze (the move, the redraw and its one write), to
// write the game screen for terminals from the classic size up, and to find the shortest way
// through the largest maze when it is loaded, and its cells.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "device/terminal_device.h"
#include "game/game_fixtures.h"
#include "game/game_screen.h"
#include "game/maze_game.h"
#include "maze/border.h"
#include "maze/shortest_way.h"
#include "screens/frame.h"
#include "screens/layout.h"
#include "terminal/console.h"

namespace torvin {
namespace {

// Right, Down, Left, Up: the player circles on four cells in the middle of the maze,
// so every key moves it and scrolls the window.
const std::string kCircle = "\x1b[C\x1b[B\x1b[D\x1b[A";

int keysFile(int repeats) {
  int fd = memfd_create("keys", 0);
  std::string keys;
  for (int i = 0; i < repeats; ++i)
    keys += kCircle;
  if (write(fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) return -1;
  lseek(fd, 0, SEEK_SET);
  return fd;
}

void BM_KeyInLargestMaze(benchmark::State& state) {
  const int side = kMaxMazeSide;
  int input = keysFile(4096);
  int output = open("/dev/null", O_WRONLY);
  const off_t inputSize = lseek(input, 0, SEEK_END);
  lseek(input, 0, SEEK_SET);
  {
    Console console(openDevice(input, output), Rendition::Cp949);
    MazeGame game;
    game.loadMaze("largest.mz", testing::walledMaze(side, side, 1, 0, side - 1, side - 2));
    int centre = game.cellIndex(side / 2, side / 2);
    MazeGame::swapCells(game.grid[static_cast<std::size_t>(game.position)],
                        game.grid[static_cast<std::size_t>(centre)]);
    game.position = centre;
    game.viewport.recentreOn(centre, side, side);
    drawGame(console, game);
    for (auto _ : state) {
      // The keys go round: the stream stays whole since the file holds whole keys.
      if (lseek(input, 0, SEEK_CUR) == inputSize) lseek(input, 0, SEEK_SET);
      while (!game.applyKey(console.readKey())) {
        // a prefix byte: the code byte follows
      }
      drawGame(console, game);
    }
    console.flush();
    state.counters["moves"] = game.moves;
  }
  close(input);
  close(output);
}
BENCHMARK(BM_KeyInLargestMaze)->Unit(benchmark::kMicrosecond);

// The screen of the largest maze written into a frame, its window as large as the terminal has
// room for: 19 x 19 cells at 80 x 24, 95 x 129 at 300 x 100.
void BM_WriteGameScreen(benchmark::State& state) {
  const int side = kMaxMazeSide;
  const Layout layout =
      layoutFor(TerminalSize{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
  MazeGame game;
  game.loadMaze("largest.mz", testing::walledMaze(side, side, 1, 0, side - 1, side - 2));
  game.position = game.cellIndex(side / 2, side / 2);
  game.viewport.recentreOn(game.position, side, side);
  game.fitWindow(layout);
  for (auto _ : state) {
    Frame frame(Rendition::Utf8Narrow, layout);
    writeGame(frame, game);
    benchmark::DoNotOptimize(frame.bytes().data());
  }
}
BENCHMARK(BM_WriteGameScreen)
    ->ArgNames({"columns", "rows"})
    ->Args({80, 24})
    ->Args({120, 40})
    ->Args({300, 100})
    ->Unit(benchmark::kMicrosecond);

// Arg 0: every inner cell open, start and exit in opposite corners, so the search
// visits nearly every cell with the widest front. Arg 1: one winding way through
// every other row, the longest way a maze of this size can have.
void BM_ShortestWayInLargestMaze(benchmark::State& state) {
  const int side = kMaxMazeSide;
  const Maze maze = state.range(0) == 0 ? testing::walledMaze(side, side, 1, 0, side - 1, side - 2)
                                        : testing::serpentineMaze(side);
  const BorderCells border = scanBorder(maze);
  int steps = 0;
  for (auto _ : state) {
    steps =
        shortestWay(maze.rows, maze.columns, maze.grid, *border.start, *border.exit).value_or(-1);
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = steps;
}
BENCHMARK(BM_ShortestWayInLargestMaze)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same searches, giving the way's cells.
void BM_ShortestWayCellsInLargestMaze(benchmark::State& state) {
  const int side = kMaxMazeSide;
  const Maze maze = state.range(0) == 0 ? testing::walledMaze(side, side, 1, 0, side - 1, side - 2)
                                        : testing::serpentineMaze(side);
  const BorderCells border = scanBorder(maze);
  std::size_t cells = 0;
  for (auto _ : state) {
    const auto way =
        shortestWayCells(maze.rows, maze.columns, maze.grid, *border.start, *border.exit);
    cells = way ? way->size() : 0;
    benchmark::DoNotOptimize(cells);
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_ShortestWayCellsInLargestMaze)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvin

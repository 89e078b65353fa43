// Fuzzing the whole program in-process: the input's bytes are its keys and typed lines, from the
// main menu through the games and the editor, with a home folder of its own holding a few mazes.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/menu.h"
#include "device/terminal_device.h"
#include "mazefile/maze_file.h"
#include "surroundings/surroundings.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace {

namespace fs = std::filesystem;

fs::path gHome;
torvin::Surroundings gSurroundings;
int gScreen = -1;
long gSaves = 0;
long gRuns = 0;

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "program_fuzz: %s\n", what);
  std::abort();
}

// 5 x 5 with its start on the left of row 1 and its exit on the right of row 3.
constexpr const char* kSmallMaze = "1 1 5 5\n15#0311130111110415";
// The same maze without an exit, and a file that is no maze.
constexpr const char* kNoExitMaze = "1 1 5 5\n15#0311130111115";
constexpr const char* kNotAMaze = "hello\n";

void writeText(const fs::path& path, const char* text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every run starts from the same home folder: what an earlier run saved is gone.
void resetHome() {
  for (const fs::directory_entry& entry : fs::directory_iterator(gHome))
    fs::remove_all(entry.path());
  fs::create_directories(gHome / "map");
  writeText(gHome / "a.mz", kSmallMaze);
  writeText(gHome / "b.mz", kNoExitMaze);
  writeText(gHome / "c.mz", kNotAMaze);
  writeText(gHome / "map" / "noname.mz", kSmallMaze);
}

// Saves may only land in the fuzzing home; a typed name could climb out of it.
bool insideHome(const std::string& path) {
  const std::string normal = fs::path(path).lexically_normal().string();
  return normal.rfind(gHome.string() + "/", 0) == 0;
}

// The grid as it reads back: the editor's start becomes the file's start, its exit and
// any other code an open cell.
std::vector<char> asStored(std::vector<char> grid) {
  for (char& cell : grid) {
    cell = cell == torvin::kWallCell      ? torvin::kWallCell
           : cell == torvin::kEditorStart ? torvin::kStartCell
                                          : torvin::kOpenCell;
  }
  return grid;
}

}  // namespace

namespace {

void expectReadsBack(const std::string& path, int rows, int columns,
                     const std::vector<char>& grid) {
  ++gSaves;
  const torvin::Result<torvin::Maze> read = torvin::readMazeFile(path);
  require(read.ok(), "a saved maze does not read back");
  const torvin::Maze& maze = read.value();
  require(maze.rows == rows && maze.columns == columns, "a saved maze changed size");
  require(maze.grid == asStored(grid), "a saved maze reads back to another grid");
}

// The editor's saves go through the maze file writer, checked: each file written must read back
// to the grid that was saved.
torvin::MazeWriter checkedMazeWriter() {
  const torvin::MazeWriter files = torvin::fileMazeWriter();
  torvin::MazeWriter checked;
  checked.replace = [files](const std::string& path, int rows, int columns,
                            const std::vector<char>& grid) -> torvin::Result<> {
    if (!insideHome(path)) return torvin::Failure{"Outside the fuzzing folder"};
    const torvin::Result<> written = files.replace(path, rows, columns, grid);
    if (written.ok()) expectReadsBack(path, rows, columns, grid);
    return written;
  };
  checked.create = [files](
                       const std::string& path, int rows, int columns,
                       const std::vector<char>& grid) -> torvin::Result<torvin::NewFileOutcome> {
    if (!insideHome(path)) return torvin::Failure{"Outside the fuzzing folder"};
    const torvin::Result<torvin::NewFileOutcome> written = files.create(path, rows, columns, grid);
    if (written.ok() && written.value() == torvin::NewFileOutcome::Created) {
      expectReadsBack(path, rows, columns, grid);
    }
    return written;
  };
  return checked;
}

// The seed corpus reaches a save; a run of it that saves nothing has lost its way.
void finish() {
  std::error_code ignored;
  fs::remove_all(gHome.parent_path(), ignored);
  if (gRuns >= 20 && gSaves == 0) {
    std::fprintf(stderr, "program_fuzz: %ld runs and not one save\n", gRuns);
    std::_Exit(1);
  }
}

int keysFile(const std::uint8_t* data, std::size_t size) {
  int fd = memfd_create("keys", 0);
  require(fd >= 0, "memfd_create failed");
  require(write(fd, data, size) == static_cast<ssize_t>(size), "could not store the keys");
  lseek(fd, 0, SEEK_SET);
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/torvin-fuzz-XXXXXX";
  require(mkdtemp(folder) != nullptr, "mkdtemp failed");
  gHome = fs::path(folder) / "home";
  setenv("HOME", gHome.c_str(), 1);
  fs::create_directory(gHome);
  resetHome();
  gScreen = open("/dev/null", O_WRONLY);
  require(gScreen >= 0, "no /dev/null");
  // One seed for every built-in game, so that an input plays the same maze on every run.
  gSurroundings = {[] { return std::uint64_t{20240601}; }, (gHome / "map").string() + "/",
                   checkedMazeWriter()};
  std::atexit(finish);
  return 0;
}

// The first byte picks the rendition; the rest are the keys, then the end of input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ++gRuns;
  resetHome();
  const auto rendition = static_cast<torvin::Rendition>(data[0] % 4);
  const int keys = keysFile(data + 1, size - 1);
  {
    torvin::Console console(torvin::openDevice(keys, gScreen), rendition);
    try {
      torvin::runMainMenuUntilExit(console, gSurroundings);
    } catch (const torvin::SessionEnded&) {
    }
  }
  close(keys);
  return 0;
}

// Tests of maze files on disk: saving safely into folders, and reading files back or refusing them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

std::vector<char> cells(const std::string& text) {
  return {text.begin(), text.end()};
}

// Each header multiplier is (draw mod 184) + 93, so these draws give 100 and 200.
MultiplierDraw fixedDraws() {
  return [next = 0]() mutable { return next++ == 0 ? 7u : 107u + 184u * 5; };
}

class MazeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "torvin-maze-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Everything in the folder tree, so that a stray temporary file shows up.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      names.push_back(fs::relative(entry.path(), folder_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

const std::vector<char> kExample = cells("11s1011e1");
const std::string kExampleText = "100 200 23 46\n12#n110111";

TEST_F(MazeFileTest, WritesIntoMissingFoldersAndReadsBack) {
  const std::string path = pathOf("new/sub/maze.mz");
  const MazeWrite written = writeMazeFile(path, 3, 3, kExample, fixedDraws());
  ASSERT_TRUE(written.ok) << written.reason;
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(entries(), (std::vector<std::string>{"new", "new/sub", "new/sub/maze.mz"}));

  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask));

  const MazeRead read = readMazeFile(path);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.maze.rows, 3);
  EXPECT_EQ(read.maze.columns, 3);
  EXPECT_EQ(read.maze.grid, cells("11#101101"));
}

TEST_F(MazeFileTest, ReplacingKeepsTheFileModeAndLeavesNoTemporaryFile) {
  const std::string path = pathOf("maze.mz");
  put(path, "an older maze");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok);
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(entries(), std::vector<std::string>{"maze.mz"});
}

TEST_F(MazeFileTest, TimeSeededSavesKeepTheBodyAndMultipliersInRange) {
  const std::vector<char> grid = cells("1111s1110001101011e111111");
  std::string bodies[2];
  for (std::string& body : bodies) {
    const std::string path = pathOf("maze.mz");
    ASSERT_TRUE(writeMazeFile(path, 5, 5, grid).ok);
    const std::string text = contentsOf(path);
    int rowMultiplier = 0;
    int columnMultiplier = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d %d", &rowMultiplier, &columnMultiplier), 2);
    EXPECT_GE(std::min(rowMultiplier, columnMultiplier), 93);
    EXPECT_LE(std::max(rowMultiplier, columnMultiplier), 276);
    body = text.substr(text.find('\n') + 1);
    EXPECT_EQ(readMazeFile(path).maze.grid, cells("1111#11100011010110111111"));
  }
  EXPECT_EQ(bodies[0], bodies[1]);
}

TEST_F(MazeFileTest, ExtremeDrawsGiveTheExtremeMultipliers) {
  const std::string path = pathOf("maze.mz");
  unsigned draws[] = {184u * 1000, 183u};
  MultiplierDraw draw = [&, next = 0]() mutable { return draws[next++]; };
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, draw).ok);
  EXPECT_EQ(contentsOf(path).substr(0, 14), "93 276 2 274\n1");
}

TEST_F(MazeFileTest, FailedSaveLeavesTheTargetIntact) {
  const std::string blocker = pathOf("maze.mz");
  fs::create_directory(blocker);
  put(blocker + "/inside", "kept");

  const MazeWrite written = writeMazeFile(blocker, 3, 3, kExample, fixedDraws());
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.reason, "Is a directory");
  EXPECT_EQ(contentsOf(blocker + "/inside"), "kept");
  EXPECT_EQ(entries(), (std::vector<std::string>{"maze.mz", "maze.mz/inside"}));
}

TEST_F(MazeFileTest, UnwritableFolderLeavesTheOldFileIntact) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string path = pathOf("maze.mz");
  put(path, kExampleText);
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);

  const MazeWrite written = writeMazeFile(path, 3, 3, cells("111111111"), fixedDraws());
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.reason, "Permission denied");
  EXPECT_EQ(contentsOf(path), kExampleText);
}

struct WriteRefusal {
  const char* name;
  std::string file;
  int rows;
  int columns;
  std::size_t cells;
  std::string reason;
};

class MazeWriteRefusals : public MazeFileTest, public testing::WithParamInterface<WriteRefusal> {};

TEST_P(MazeWriteRefusals, WritesNothing) {
  put(pathOf("plain"), "a file");
  const WriteRefusal& refusal = GetParam();
  const std::vector<char> grid(refusal.cells, kWallCell);
  const MazeWrite written =
      writeMazeFile(pathOf(refusal.file), refusal.rows, refusal.columns, grid, fixedDraws());
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.reason, refusal.reason);
  EXPECT_EQ(entries(), std::vector<std::string>{"plain"});
  EXPECT_EQ(contentsOf(pathOf("plain")), "a file");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MazeWriteRefusals,
    testing::Values(
        WriteRefusal{"ParentIsAFile", "plain/maze.mz", 3, 3, 9, "Not a directory"},
        WriteRefusal{"FolderNameOnly", "sub/", 3, 3, 9, "Is a directory"},
        WriteRefusal{"NoRows", "maze.mz", 0, 3, 0, "Maze size out of range"},
        WriteRefusal{"TooManyColumns", "maze.mz", 3, 277, 831, "Maze size out of range"},
        WriteRefusal{"GridTooSmall", "maze.mz", 3, 3, 8, "Grid does not match the maze size"},
        WriteRefusal{"GridTooLarge", "plain", 3, 3, 10, "Grid does not match the maze size"}),
    [](const testing::TestParamInfo<WriteRefusal>& tested) {
      return std::string(tested.param.name);
    });

TEST_F(MazeFileTest, LargestMazeRoundTripsThroughAFile) {
  std::vector<char> grid(kMaxMazeSide * kMaxMazeSide);
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    grid[cell] = (cell * 7919 % 13 < 6) ? kOpenCell : kWallCell;
  }
  grid[5] = kEditorStart;
  grid[kMaxMazeSide] = kEditorExit;
  const std::string path = pathOf("big.mz");
  ASSERT_TRUE(writeMazeFile(path, kMaxMazeSide, kMaxMazeSide, grid).ok);

  const MazeRead read = readMazeFile(path);
  ASSERT_TRUE(read.ok) << read.reason;
  grid[5] = kStartCell;
  grid[kMaxMazeSide] = kOpenCell;
  EXPECT_EQ(read.maze.grid, grid);
}

TEST_F(MazeFileTest, ReadStopsOnceTheGridIsFull) {
  const std::string path = pathOf("maze.mz");
  put(path, kExampleText + std::string(8 << 20, '\xff'));
  const MazeRead read = readMazeFile(path);
  ASSERT_TRUE(read.ok) << read.reason;
  EXPECT_EQ(read.maze.grid, cells("11#101101"));
}

TEST_F(MazeFileTest, ReadRefusesWhatIsNotAMazeFile) {
  const std::string fifo = pathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  put(pathOf("empty.mz"), "");

  EXPECT_EQ(readMazeFile(pathOf("missing.mz")).reason, "No such file or directory");
  EXPECT_EQ(readMazeFile(folder_.string()).reason, "Is a directory");
  EXPECT_EQ(readMazeFile(fifo).reason, "Not a regular file");
  EXPECT_EQ(readMazeFile(pathOf("empty.mz")).reason, "Not a maze file (incomplete header)");
}

}  // namespace
}  // namespace torvin

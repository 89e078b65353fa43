// Tests of maze files on disk on every platform: saving into folders, and reading files back or
// refusing them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"
#include "mazefile/maze_file_fixture.h"

namespace torvin {
namespace {

using testing::cells;
using testing::fixedDraws;
using testing::kExample;
using testing::kExampleText;
using testing::MazeFileTest;

// Saves grids with writeMazeFile into a temporary folder, then checks the file's text, what
// readMazeFile returns and, where leftovers matter, the listing of the whole folder. Fixed draws
// make the header predictable, so a file can be compared byte for byte; a save without draws has
// its multipliers checked by range instead. Refused calls must give the exact reason and leave
// what was on disk as it was.
TEST_F(MazeFileTest, WritesIntoMissingFoldersAndReadsBack) {
  const std::string path = pathOf("new/sub/maze.mz");
  const Result<> written = writeMazeFile(path, 3, 3, kExample, fixedDraws());
  ASSERT_TRUE(written.ok()) << written.reason();
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(entries(), (std::vector<std::string>{"new", "new/sub", "new/sub/maze.mz"}));

  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, 3);
  EXPECT_EQ(read.value().columns, 3);
  EXPECT_EQ(read.value().grid, cells("11#101101"));
}

TEST_F(MazeFileTest, TimeSeededSavesKeepTheBodyAndMultipliersInRange) {
  const std::vector<char> grid = cells("1111s1110001101011e111111");
  std::string bodies[2];
  // The second pass saves over the first one's file. Only the header depends on the multipliers,
  // so the two bodies must match even when the headers differ.
  for (std::string& body : bodies) {
    const std::string path = pathOf("maze.mz");
    ASSERT_TRUE(writeMazeFile(path, 5, 5, grid).ok());
    const std::string text = contentsOf(path);
    int rowMultiplier = 0;
    int columnMultiplier = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d %d", &rowMultiplier, &columnMultiplier), 2);
    EXPECT_GE(std::min(rowMultiplier, columnMultiplier), 93);
    EXPECT_LE(std::max(rowMultiplier, columnMultiplier), 276);
    body = text.substr(text.find('\n') + 1);
    const Result<Maze> read = readMazeFile(path);
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value().grid, cells("1111#11100011010110111111"));
  }
  EXPECT_EQ(bodies[0], bodies[1]);
}

TEST_F(MazeFileTest, ExtremeDrawsGiveTheExtremeMultipliers) {
  const std::string path = pathOf("maze.mz");
  // 184000 mod 184 is 0, which gives the lowest multiplier, 93, and 183 gives the highest, 276.
  // The stored sizes follow modulo 277: 3 * 93 = 279 leaves 2 and 3 * 276 = 828 leaves 274. The
  // row's draw comes first, and the array holds just the two draws that one save takes.
  unsigned draws[] = {184u * 1000, 183u};
  MultiplierDraw draw = [&, next = 0]() mutable { return draws[next++]; };
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, draw).ok());
  EXPECT_EQ(contentsOf(path).substr(0, 14), "93 276 2 274\n1");
}

TEST_F(MazeFileTest, FailedSaveLeavesTheTargetIntact) {
  const std::string blocker = pathOf("maze.mz");
  // A folder stands where the file should go. The file inside it would be missing from the listing
  // if a save cleared the way for itself.
  std::filesystem::create_directory(testing::pathFromUtf8(blocker));
  put(pathOf("maze.mz/inside"), "kept");

  const Result<> written = writeMazeFile(blocker, 3, 3, kExample, fixedDraws());
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.reason(), "Is a directory");
  EXPECT_EQ(contentsOf(pathOf("maze.mz/inside")), "kept");
  EXPECT_EQ(entries(), (std::vector<std::string>{"maze.mz", "maze.mz/inside"}));
}

struct WriteRefusal {
  const char* name;
  std::string file;
  int rows;
  int columns;
  // Length of the grid handed over, kept apart from rows * columns so that the two can disagree.
  std::size_t cells;
  std::string reason;
};

class MazeWriteRefusals : public MazeFileTest,
                          public ::testing::WithParamInterface<WriteRefusal> {};

TEST_P(MazeWriteRefusals, WritesNothing) {
  // Serves both as a parent that is no folder and as an existing target. It must be the only entry
  // afterwards, so a refusal may not leave a new folder such as sub behind.
  put(pathOf("plain"), "a file");
  const WriteRefusal& refusal = GetParam();
  const std::vector<char> grid(refusal.cells, kWallCell);
  const Result<> written =
      writeMazeFile(pathOf(refusal.file), refusal.rows, refusal.columns, grid, fixedDraws());
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.reason(), refusal.reason);
  EXPECT_EQ(entries(), std::vector<std::string>{"plain"});
  EXPECT_EQ(contentsOf(pathOf("plain")), "a file");
}

// The size faults come with grids that match them (0 * 3 = 0 and 3 * 277 = 831 cells), so only the
// range can be the reason; the grids of 8 and 10 cells come with a valid 3 by 3.
INSTANTIATE_TEST_SUITE_P(
    Faults, MazeWriteRefusals,
    ::testing::Values(
        WriteRefusal{"ParentIsAFile", "plain/maze.mz", 3, 3, 9, "Not a directory"},
        WriteRefusal{"FolderNameOnly", "sub/", 3, 3, 9, "Is a directory"},
        WriteRefusal{"NoRows", "maze.mz", 0, 3, 0, "Maze size out of range"},
        WriteRefusal{"TooManyColumns", "maze.mz", 3, 277, 831, "Maze size out of range"},
        WriteRefusal{"GridTooSmall", "maze.mz", 3, 3, 8, "Grid does not match the maze size"},
        WriteRefusal{"GridTooLarge", "plain", 3, 3, 10, "Grid does not match the maze size"}),
    [](const ::testing::TestParamInfo<WriteRefusal>& tested) {
      return std::string(tested.param.name);
    });

TEST_F(MazeFileTest, LargestMazeRoundTripsThroughAFile) {
  std::vector<char> grid(kMaxMazeSide * kMaxMazeSide);
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    // 7919 leaves 2 modulo 13, so the pattern repeats every 13 cells: three open, four walls,
    // three open, three walls.
    grid[cell] = (cell * 7919 % 13 < 6) ? kOpenCell : kWallCell;
  }
  grid[5] = kEditorStart;
  // The first cell of the second row, on the left border.
  grid[kMaxMazeSide] = kEditorExit;
  const std::string path = pathOf("big.mz");
  ASSERT_TRUE(writeMazeFile(path, kMaxMazeSide, kMaxMazeSide, grid).ok());

  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  // Turns the grid into what the reader returns; the other cells hold only open and wall codes,
  // which read back unchanged.
  grid[5] = kStartCell;
  grid[kMaxMazeSide] = kOpenCell;
  EXPECT_EQ(read.value().grid, grid);
}

TEST_F(MazeFileTest, ReadStopsOnceTheGridIsFull) {
  const std::string path = pathOf("maze.mz");
  // Eight mebibytes of 0xff follow the last token. The read must still succeed, so what comes
  // after the ninth cell may not count as part of the maze.
  put(path, kExampleText + std::string(8 << 20, '\xff'));
  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().grid, cells("11#101101"));
}

// A path that names no file, or a folder, is refused at once with the words the user reads on
// every platform.
TEST_F(MazeFileTest, ReadRefusesWhatIsNotAMazeFile) {
  // A file that exists but holds no bytes must fail on its header, not as a missing file.
  put(pathOf("empty.mz"), "");
  const std::pair<std::string, std::string> cases[] = {
      {pathOf("missing.mz"), "File not found"},
      {"", "File not found"},
      {testing::utf8(folder_), "Is a directory"},
      {pathOf("empty.mz"), "Not a maze file (incomplete header)"},
  };
  for (const auto& [path, reason] : cases) {
    const Result<Maze> read = readMazeFile(path);
    ASSERT_FALSE(read.ok()) << path;
    EXPECT_EQ(read.reason(), reason) << path;
  }
}

}  // namespace
}  // namespace torvin

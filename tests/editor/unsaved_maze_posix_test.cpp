// A changed maze is carried out of a failed save, and kept in ~/map under a free name (POSIX, where
// the save folder follows HOME).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "editor/unsaved_maze.h"
#include "support/temporary_home.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::cellsOf;
using testing::Ending;
using testing::endOf;

class UnsavedMazeInHomeTest : public ::testing::Test {
 protected:
  testing::TemporaryHome temporaryHome_;
  const fs::path home_ = temporaryHome_.path();
};

// Neither a failed save nor a name cut short by the end of the input leaves a file behind.
TEST_F(UnsavedMazeInHomeTest, AChangedMazeIsCarriedFromAFailedSaveAndFromANameCutShort) {
  struct Case {
    const char* where;
    std::string keys;  // the input ends after them
  };
  const Case cases[] = {
      {"the question after a failed save", "\r \x1byyblocked/x.mz\r"},
      {"a name cut short", "\r \x1byyabc"},
  };
  for (const Case& c : cases) {
    fs::remove_all(home_ / "map");
    fs::create_directories(home_ / "map");
    testing::writeFile(home_ / "map" / "blocked", "a file, not a folder");
    const Ending ending = endOf(runNewMaze, c.keys);
    EXPECT_TRUE(ending.ended) << c.where;
    ASSERT_TRUE(ending.carriesMaze) << c.where;
    EXPECT_EQ(cellsOf(ending.maze), "s11111111") << c.where;
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "map"), {}), 1) << c.where;
  }
}

TEST_F(UnsavedMazeInHomeTest, KeptInTheSaveFolderUnderAFreeNameWithTheHomeShownAsTilde) {
  const Maze maze{3, 3, {'s', '1', '1', '1', '0', '1', '1', 'e', '1'}};
  const Result<std::string> first = keepUnsavedMaze(maze);
  ASSERT_TRUE(first.ok()) << first.reason();
  EXPECT_EQ(first.value(), (home_ / "map" / "recovered.mz").string());
  EXPECT_EQ(keptMazeNotice(first), "torvin: your unsaved maze was kept in ~/map/recovered.mz");
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(maze)),
            "torvin: your unsaved maze was kept in ~/map/recovered-2.mz");

  fs::remove_all(home_ / "map");
  testing::writeFile(home_ / "map", "in the way");
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(maze)),
            "torvin: your unsaved maze could not be kept: Not a directory");
}

}  // namespace
}  // namespace torvin

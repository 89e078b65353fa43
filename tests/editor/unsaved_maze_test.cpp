// The editor flows hand a changed maze to whoever ends the session, wherever in the editor and its
// questions the session ends; an unchanged one is dropped.
#include <gtest/gtest.h>

#include <string>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

using testing::cellsOf;
using testing::Ending;
using testing::endOf;
using testing::loadMaze;

// A 3 x 3 maze of walls with its start placed on the top-left corner.
const std::string kNewWithStart = "\r ";

TEST(UnsavedMazeTest, AChangedMazeIsCarriedFromTheEditorAndEachQuestionAfterIt) {
  struct Case {
    const char* where;
    std::string keys;  // after the maze is changed; the input ends after them
  };
  const Case cases[] = {
      {"editor", ""},
      {"quit question", "\x1b"},
      {"quit question after no", "\x1bn"},
      {"save question", "\x1by"},
      {"name prompt", "\x1byy"},
  };
  for (const Case& c : cases) {
    const Ending ending = endOf(runNewMaze, kNewWithStart + c.keys);
    EXPECT_TRUE(ending.ended) << c.where;
    ASSERT_TRUE(ending.carriesMaze) << c.where;
    EXPECT_EQ(ending.maze.rows, 3);
    EXPECT_EQ(ending.maze.columns, 3);
    EXPECT_EQ(cellsOf(ending.maze), "s11111111") << c.where;
  }
}

TEST(UnsavedMazeTest, AMazeAsItWasOpenedIsNotCarried) {
  const testing::TemporaryFolder folder;
  const std::string path = testing::utf8(folder.path() / "made.mz");
  testing::writeFile(folder.path() / "made.mz", "100 200 23 46\n12#n110111");  // s11 / 101 / 1e1
  struct Case {
    const char* what;
    testing::Flow flow;
    std::string keys;
  };
  const Case cases[] = {
      {"new maze untouched", runNewMaze, "\r\x1by"},
      {"start placed and taken away", runNewMaze, "\r  "},
      {"loaded maze untouched", loadMaze, path + "\r\x1b"},
      {"on the size screen", runNewMaze, "]]"},
  };
  for (const Case& c : cases) {
    const Ending ending = endOf(c.flow, c.keys);
    EXPECT_TRUE(ending.ended) << c.what;
    EXPECT_FALSE(ending.carriesMaze) << c.what;
  }

  // A loaded maze is compared with the file as read: moving the start changes it.
  const Ending moved = endOf(loadMaze, path + "\r \x1b[D ");
  ASSERT_TRUE(moved.carriesMaze);
  EXPECT_EQ(cellsOf(moved.maze),
            "1s1101"
            "1e1");
}

}  // namespace
}  // namespace torvin

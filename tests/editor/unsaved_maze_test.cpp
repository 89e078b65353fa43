// The editor flows hand a changed maze to whoever ends the session, wherever in the editor and its
// questions the session ends; an unchanged one is dropped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/version.h"
#include "editor/maze_flows.h"
#include "editor/unsaved_maze.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

// Load Maze as the MZ Editor menu runs it.
void loadMaze(Console& console, int& done) {
  runLoadMaze(console, kVersionText, done);
}

namespace fs = std::filesystem;
using testing::ScriptedConsole;

struct Ending {
  bool ended = false;  // the session ended inside the flow
  bool carriesMaze = false;
  Maze maze;
};

Ending endOf(void (*flow)(Console&, int&), const std::string& keys) {
  ScriptedConsole scripted(keys);
  Ending ending;
  int done = 0;
  try {
    flow(scripted.console(), done);
  } catch (const UnsavedMazeLeft& left) {
    ending = {true, true, left.maze};
  } catch (const SessionEnded&) {
    ending.ended = true;
  }
  return ending;
}

std::string cellsOf(const Maze& maze) {
  return {maze.grid.begin(), maze.grid.end()};
}

class UnsavedMazeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("HOME")) oldHome_ = old;
    std::string pattern = (fs::temp_directory_path() / "torvin-home-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    setenv("HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    fs::remove_all(home_);
    setenv("HOME", oldHome_.c_str(), 1);
  }

  fs::path home_;
  std::string oldHome_;
};

// A 3 x 3 maze of walls with its start placed on the top-left corner.
const std::string kNewWithStart = "\r ";

TEST_F(UnsavedMazeTest, AChangedMazeIsCarriedFromTheEditorAndEachQuestionAfterIt) {
  fs::create_directories(home_ / "map");
  std::ofstream(home_ / "map" / "blocked") << "a file, not a folder";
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
      {"another name after a failed save", "\x1byyblocked/x.mz\r"},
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

TEST_F(UnsavedMazeTest, AMazeAsItWasOpenedIsNotCarried) {
  const fs::path path = home_ / "made.mz";
  std::ofstream(path) << "100 200 23 46\n12#n110111";  // s11 / 101 / 1e1
  struct Case {
    const char* what;
    void (*flow)(Console&, int&);
    std::string keys;
  };
  const Case cases[] = {
      {"new maze untouched", runNewMaze, "\r\x1by"},
      {"start placed and taken away", runNewMaze, "\r  "},
      {"loaded maze untouched", loadMaze, path.string() + "\r\x1b"},
      {"on the size screen", runNewMaze, "]]"},
  };
  for (const Case& c : cases) {
    const Ending ending = endOf(c.flow, c.keys);
    EXPECT_TRUE(ending.ended) << c.what;
    EXPECT_FALSE(ending.carriesMaze) << c.what;
  }

  // A loaded maze is compared with the file as read: moving the start changes it.
  const Ending moved = endOf(loadMaze, path.string() + "\r \x1b[D ");
  ASSERT_TRUE(moved.carriesMaze);
  EXPECT_EQ(cellsOf(moved.maze),
            "1s1101"
            "1e1");
}

TEST_F(UnsavedMazeTest, KeptInTheSaveFolderUnderAFreeNameWithTheHomeShownAsTilde) {
  const Maze maze{3, 3, {'s', '1', '1', '1', '0', '1', '1', 'e', '1'}};
  const Result<std::string> first = keepUnsavedMaze(maze);
  ASSERT_TRUE(first.ok()) << first.reason();
  EXPECT_EQ(first.value(), (home_ / "map" / "recovered.mz").string());
  EXPECT_EQ(keptMazeNotice(first), "torvin: your unsaved maze was kept in ~/map/recovered.mz");
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(maze)),
            "torvin: your unsaved maze was kept in ~/map/recovered-2.mz");

  fs::remove_all(home_ / "map");
  std::ofstream(home_ / "map") << "in the way";
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(maze)),
            "torvin: your unsaved maze could not be kept: Not a directory");
}

}  // namespace
}  // namespace torvin

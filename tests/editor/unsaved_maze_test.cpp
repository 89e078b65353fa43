// The editor flows hand a changed maze to whoever ends the session, wherever in the editor and its
// questions the session ends; an unchanged one is dropped.
#include <gtest/gtest.h>

#include <string>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "editor/unsaved_maze.h"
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

// A folder named with escape sequences must not set the terminal's title or clear the screen
// through the line left after the program: its names are shown as the screens show them.
TEST(UnsavedMazeTest, TheNoticeShowsControlCharactersInPathsAsTheScreensDo) {
  struct Case {
    KeptMaze kept;
    Rendition rendition;
    std::string notice;
  };
  const Case cases[] = {
      {{"/tmp/\x1b]0;owned\x07\x1b[2J/recovered.mz", KeepRefusal{"/x/map\x1b[H", "Not a directory"},
        ""},
       Rendition::Utf8Narrow,
       "torvin: your unsaved maze was kept in /tmp/?]0;owned??[2J/recovered.mz "
       "(/x/map?[H: Not a directory)"},
      {{"/tmp/two\nlines\xc2\x9b/recovered.mz", std::nullopt, ""},
       Rendition::Utf8Wide,
       "torvin: your unsaved maze was kept in /tmp/two?lines?/recovered.mz"},
      // Characters of the terminal's own encoding stay as they are.
      {{"/tmp/\xb0\xa1\x1b[H/recovered.mz", std::nullopt, ""},
       Rendition::Cp949,
       "torvin: your unsaved maze was kept in /tmp/\xb0\xa1?[H/recovered.mz"},
      {{"/tmp/한\x1b/recovered.mz", std::nullopt, ""},
       Rendition::Utf8Narrow,
       "torvin: your unsaved maze was kept in /tmp/한?/recovered.mz"},
      // The code's own line still starts on a line of its own.
      {{"", KeepRefusal{"/x/\x1b[2J", "Permission denied"}, "AbC-_"},
       Rendition::Utf8Narrow,
       "torvin: your unsaved maze was lost: no folder took it (/x/?[2J: Permission denied)\n"
       "torvin: open it again from its code: AbC-_"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keptMazeNotice(c.kept, c.rendition), c.notice);
  }
}

}  // namespace
}  // namespace torvin

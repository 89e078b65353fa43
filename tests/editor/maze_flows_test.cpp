// New Maze and Load Maze from key strings: the size screen, the quit question and leaving Load
// Maze, on every platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "support/screen_text.h"

namespace torvin {
namespace {

using testing::cp949;
using testing::loadMaze;
using testing::screenLines;

class MazeFlowsScreenTest : public testing::FlowTest {};

TEST_F(MazeFlowsScreenTest, SizeScreenQuitQuestionKeepsTheNumbersAndRedrawsOnOtherKeys) {
  // "]" makes 13 rows, Right selects columns, Escape asks; x redraws, n goes back.
  Run r = run(runNewMaze,
              "]\x1b[C\x1bx"
              "n\x1by");
  EXPECT_FALSE(r.ranOut);
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  std::vector<std::string> sizeLines;
  std::vector<std::string> lastLines;
  for (const std::string& frame : r.frames) {
    auto lines = screenLines(frame);
    sizeLines.push_back(lines[2]);
    lastLines.push_back(lines.back());
  }
  const std::string question = "  Quit to Menu? (y/n) ";
  EXPECT_EQ(sizeLines, (std::vector<std::string>{"  Maze Size: [3] by 3", "  Maze Size: [13] by 3",
                                                 "  Maze Size: 13 by [3]", "  Maze Size: 13 by [3]",
                                                 "  Maze Size: 13 by [3]", "  Maze Size: 13 by [3]",
                                                 "  Maze Size: 13 by [3]"}));
  EXPECT_EQ(lastLines,
            (std::vector<std::string>{"  ", "  ", "  ", question, question, "  ", question}));
}

TEST_F(MazeFlowsScreenTest, NoToTheQuitQuestionGoesOnEditingWhereTheUserLeftOff) {
  // Start on the corner, Escape, keys that are no answer, n, then Right.
  Run r = run(runNewMaze,
              "\r \x1b"
              "abc\rn\x1b[C");
  EXPECT_TRUE(r.ranOut);
  const std::string row = "   │" + std::string(32, ' ');
  std::vector<std::string> windowLine;
  for (const std::string& frame : r.frames)
    windowLine.push_back(screenLines(frame)[12]);
  ASSERT_EQ(r.frames.size(), 6u);  // no redraw for the keys that are no answer
  EXPECT_TRUE(r.frames[3].ends_with("  Quit to Menu? (y/n) "));
  EXPECT_EQ(windowLine[4], cp949(row + "ⓢ■■" + std::string(32, ' ') + "│"));
  EXPECT_TRUE(r.frames[4].ends_with(cp949("┘\n  ")));
  EXPECT_EQ(windowLine[5], cp949(row + "Ｓ●■" + std::string(32, ' ') + "│"));
}

TEST_F(MazeFlowsScreenTest, LoadMazeLeavesOnAnEmptyLine) {
  Run r = run(loadMaze, "\r");
  EXPECT_FALSE(r.ranOut);
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  EXPECT_EQ(r.frames.size(), 1u);
}

}  // namespace
}  // namespace torvin

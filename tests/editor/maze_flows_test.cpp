// New Maze and Load Maze from key strings: size screen, quit and save questions, files saved under
// ~/map.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/version.h"
#include "editor/maze_flows.h"
#include "mazefile/maze_file.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

// Load Maze as the MZ Editor menu runs it.
Done loadMaze(Console& console) {
  return runLoadMaze(console, kVersionText);
}

namespace fs = std::filesystem;
using testing::cp949;
using testing::screenLines;
using testing::ScriptedConsole;

// A fresh home folder for each test, so saves land in a folder of our own.
class MazeFlowsTest : public ::testing::Test {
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

  struct Run {
    std::vector<std::string> frames;
    std::string output;
    std::optional<Done> done;  // nothing while the flow has not answered
    bool ranOut = false;
  };
  Run run(Done (*flow)(Console&), const std::string& keys) {
    ScriptedConsole s(keys);
    Run result;
    result.ranOut = s.run([&] { result.done = flow(s.console()); });
    result.frames = s.frames();
    result.output = s.output();
    return result;
  }

  fs::path saved(const std::string& name) const { return home_ / "map" / name; }

  fs::path home_;
  std::string oldHome_;
};

std::string fileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The header's multipliers are drawn afresh on every save: decode it, compare the body.
void expectMazeFile(const fs::path& path, int rows, int columns, const std::string& body) {
  const std::string text = fileText(path);
  const std::size_t lineEnd = text.find('\n');
  ASSERT_NE(lineEnd, std::string::npos) << path;
  std::istringstream header(text.substr(0, lineEnd));
  int rowMultiplier = 0, columnMultiplier = 0, encodedRows = -1, encodedColumns = -1;
  header >> rowMultiplier >> columnMultiplier >> encodedRows >> encodedColumns;
  EXPECT_GE(rowMultiplier, 93);
  EXPECT_LE(columnMultiplier, 276);
  EXPECT_EQ(rows * rowMultiplier % 277, encodedRows);
  EXPECT_EQ(columns * columnMultiplier % 277, encodedColumns);
  EXPECT_EQ(text.substr(lineEnd + 1), body);
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Enter on the size screen (3 x 3), start on (0,1), the inner cell opened, exit on (2,1):
// a maze that can be won.
const std::string kMake3x3 = "\r\x1b[C \x1b[B \x1b[B ";
const std::string kMade3x3Body = "11#1201120111";  // 1s1 / 101 / 1e1

TEST_F(MazeFlowsTest, EnterAtOnceGivesA3x3MazeOfWallsAndNoMeansNothingIsSaved) {
  Run r = run(runNewMaze,
              "\r\x1by"
              "n");
  EXPECT_FALSE(r.ranOut);
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  ASSERT_GE(r.frames.size(), 3u);
  EXPECT_EQ(screenLines(r.frames[2])[12],
            cp949("   │" + std::string(32, ' ') + "●■■" + std::string(32, ' ') + "│"));
  auto last = screenLines(r.frames.back());
  EXPECT_EQ(last[23], "  Quit to Menu? (y/n) y");
  EXPECT_EQ(last[24], "  Note: this maze has no start yet.");
  EXPECT_EQ(last[25], "  Do You Want to Save? (y/n) ");
  EXPECT_FALSE(fs::exists(home_ / "map"));
}

TEST_F(MazeFlowsTest, SizeScreenQuitQuestionKeepsTheNumbersAndRedrawsOnOtherKeys) {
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

TEST_F(MazeFlowsTest, NoToTheQuitQuestionGoesOnEditingWhereTheUserLeftOff) {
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
  EXPECT_TRUE(endsWith(r.frames[3], "  Quit to Menu? (y/n) "));
  EXPECT_EQ(windowLine[4], cp949(row + "ⓢ■■" + std::string(32, ' ') + "│"));
  EXPECT_TRUE(endsWith(r.frames[4], cp949("┘\n  ")));
  EXPECT_EQ(windowLine[5], cp949(row + "Ｓ●■" + std::string(32, ' ') + "│"));
}

TEST_F(MazeFlowsTest, SavesUnderTheTypedNameInTheMapFolder) {
  struct Case {
    std::string typed;
    std::string file;
  };
  const Case cases[] = {
      {"", "noname.mz"},
      {"test.mz", "test.mz"},
      {"noext", "noext"},
      {"sub\\deep/t.mz", "sub/deep/t.mz"},
  };
  for (const Case& c : cases) {
    Run r = run(runNewMaze, kMake3x3 +
                                "\x1by"
                                "y" +
                                c.typed + "\r");
    EXPECT_FALSE(r.ranOut) << c.typed;
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
    // The save question and the name prompt follow the answers; a good save adds nothing.
    EXPECT_TRUE(endsWith(
        r.output, "  Quit to Menu? (y/n) y\n  Do You Want to Save? (y/n) y\n  Type a File Name: "));
    expectMazeFile(saved(c.file), 3, 3, kMade3x3Body);
  }
}

TEST_F(MazeFlowsTest, TheSaveQuestionNotesAMazeThatCannotBeWonButSavesIt) {
  struct Case {
    const char* what;
    std::string keys;  // on the size screen and in the editor
    std::string note;  // its own line between the quit question and the save question
  };
  const Case cases[] = {
      {"walls only", "\r", "  Note: this maze has no start yet.\n"},
      {"an exit but no start", "\r \x1b[C\x1b[C \x1b[D\x1b[D ",
       "  Note: this maze has no start yet.\n"},
      {"a start but no exit", "\r ", "  Note: this maze has no exit yet.\n"},
      {"start and exit walled apart", "\r \x1b[B\x1b[B\x1b[C ",
       "  Note: the exit cannot be reached from the start.\n"},
      {"a way from start to exit", kMake3x3, ""},
  };
  for (const Case& c : cases) {
    Run r = run(runNewMaze, c.keys +
                                "\x1by"
                                "y\r");
    EXPECT_FALSE(r.ranOut) << c.what;
    EXPECT_TRUE(endsWith(r.output, cp949("┘\n  Quit to Menu? (y/n) y\n" + c.note +
                                         "  Do You Want to Save? (y/n) y\n  Type a File Name: ")))
        << c.what << ": " << r.output.substr(r.output.size() - 160);
    EXPECT_TRUE(fs::exists(saved("noname.mz"))) << c.what;
    fs::remove(saved("noname.mz"));
  }
}

TEST_F(MazeFlowsTest, AFailedSaveIsReportedAndAnotherNameMayBeTried) {
  fs::create_directories(home_ / "map");
  std::ofstream(home_ / "map" / "blocked") << "a file, not a folder";
  const std::string tooLong(250, 'a');
  struct Case {
    std::string keys;  // after the save question
    std::string tail;  // of the output
    std::string file;  // saved, or "" when nothing is
  };
  const std::string notDir =
      "  Type a File Name: \n  Error! Could not save the maze: Not a directory!\n"
      "  Try Another Name? (y/n) ";
  const Case cases[] = {
      {"blocked/x.mz\rn", notDir, ""},
      {"blocked/x.mz\ry"
       "ok.mz\r",
       notDir + "y\n  Type a File Name: ", "ok.mz"},
      {tooLong + "\rN",
       "  Type a File Name: \n  Error! Could not save the maze: File name too long!\n"
       "  Try Another Name? (y/n) ",
       ""},
  };
  for (const Case& c : cases) {
    Run r = run(runNewMaze, kMake3x3 +
                                "\x1by"
                                "y" +
                                c.keys);
    EXPECT_FALSE(r.ranOut) << c.keys;
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
    EXPECT_TRUE(endsWith(r.output, c.tail)) << r.output.substr(r.output.size() - 200);
    if (!c.file.empty()) expectMazeFile(saved(c.file), 3, 3, kMade3x3Body);
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "map"), {}), c.file.empty() ? 1 : 2);
    fs::remove(saved("ok.mz"));
  }
}

TEST_F(MazeFlowsTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  fs::create_directories(home_ / "map");
  const std::string older = "an older maze";
  const std::string asked = "  Type a File Name: \n  The File Exists. Replace It? (y/n) ";
  const std::string anotherName = asked + "n\n  Try Another Name? (y/n) ";
  struct Case {
    std::string keys;   // after the save question
    std::string tail;   // of the output
    bool replaced;      // noname.mz holds the new maze
    std::string other;  // a file saved instead, or ""
  };
  const Case cases[] = {
      {"\ry", asked + "y\n", true, ""},
      {"\rxn"
       "n",
       anotherName, false, ""},
      {"\rN"
       "yother.mz\r",
       anotherName + "y\n  Type a File Name: ", false, "other.mz"},
  };
  for (const Case& c : cases) {
    std::ofstream(saved("noname.mz"), std::ios::binary) << older;
    Run r = run(runNewMaze, kMake3x3 +
                                "\x1by"
                                "y" +
                                c.keys);
    EXPECT_FALSE(r.ranOut) << c.keys;
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
    EXPECT_TRUE(endsWith(r.output, c.tail)) << r.output.substr(r.output.size() - 200);
    if (c.replaced) {
      expectMazeFile(saved("noname.mz"), 3, 3, kMade3x3Body);
    } else {
      EXPECT_EQ(fileText(saved("noname.mz")), older) << c.keys;
    }
    if (!c.other.empty()) expectMazeFile(saved(c.other), 3, 3, kMade3x3Body);
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "map"), {}), c.other.empty() ? 1 : 2);
    fs::remove(saved("other.mz"));
  }
}

TEST_F(MazeFlowsTest, AMapFileInPlaceOfTheFolderIsReported) {
  std::ofstream(home_ / "map") << "in the way";
  Run r = run(runNewMaze, kMake3x3 +
                              "\x1by"
                              "y\rn");
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  EXPECT_TRUE(endsWith(
      r.output, "  Error! Could not save the maze: Not a directory!\n  Try Another Name? (y/n) "));
  EXPECT_EQ(fileText(home_ / "map"), "in the way");
}

TEST_F(MazeFlowsTest, ASavedMazeOpensAgainWithItsStartUnderTheCursor) {
  run(runNewMaze, kMake3x3 +
                      "\x1by"
                      "y\r");
  const std::string made = fileText(saved("noname.mz"));
  // A wrong path first, then the saved maze; it is saved again unchanged under the default name.
  Run r = run(loadMaze,
              "nowhere.mz\r~/map/noname.mz\r\x1by"
              "y\r");
  EXPECT_FALSE(r.ranOut);
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  ASSERT_GE(r.frames.size(), 3u);
  EXPECT_EQ(screenLines(r.frames[0])[4], "");
  EXPECT_EQ(screenLines(r.frames[1])[4], "  Error! File not found!");
  auto editor = screenLines(r.frames[2]);
  EXPECT_EQ(editor[2], "  Maze Size: 3 by 3\t\t\tFile Name: noname.mz");
  EXPECT_EQ(editor[3], "  Location: X= 1, Y= 0");
  const std::string margin(32, ' ');
  EXPECT_EQ(editor[12], cp949("   │" + margin + "■ⓢ■" + margin + "│"));
  EXPECT_EQ(editor[13], cp949("   │" + margin + "■  ■" + margin + "│"));
  EXPECT_EQ(editor[14], cp949("   │" + margin + "■Ｅ■" + margin + "│"));
  EXPECT_EQ(fileText(saved("noname.mz")), made);
  expectMazeFile(saved("modified.mz"), 3, 3, kMade3x3Body);
}

TEST_F(MazeFlowsTest, LoadMazeLeavesOnAnEmptyLine) {
  Run r = run(loadMaze, "\r");
  EXPECT_FALSE(r.ranOut);
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  EXPECT_EQ(r.frames.size(), 1u);
}

TEST_F(MazeFlowsTest, LoadedMazeWithoutStartOrExitIsSavedWithoutThem) {
  const fs::path path = home_ / "plain.mz";
  std::ofstream(path) << "100 200 23 46\n19";  // nine walls
  Run r = run(loadMaze, path.string() +
                            "\r\x1by"
                            "y\r");
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  EXPECT_EQ(screenLines(r.frames.at(1))[12],
            cp949("   │" + std::string(32, ' ') + "●■■" + std::string(32, ' ') + "│"));
  expectMazeFile(saved("modified.mz"), 3, 3, "19");
}

}  // namespace
}  // namespace torvin

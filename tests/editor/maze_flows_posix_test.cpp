// New Maze and Load Maze saving into ~/map (POSIX, where the save folder follows HOME): the save
// question, names, failed saves, replacing and loading again.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "files/atomic_file_posix.h"
#include "support/environment_override.h"
#include "support/screen_text.h"
#include "support/temporary_home.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::cp949;
using testing::fileText;
using testing::loadMaze;
using testing::screenLines;

// A fresh home folder for each test, so saves land in a folder of our own.
class MazeFlowsTest : public testing::FlowTest {
 protected:
  fs::path saved(const std::string& name) const { return home_ / "map" / name; }

  // Declared before home_, because members are initialised in the order of declaration and home_
  // takes its path from this one.
  testing::TemporaryHome temporaryHome_;
  const fs::path home_ = temporaryHome_.path();
};

// The header's multipliers are drawn afresh on every save: decode it, compare the body.
void expectMazeFile(const fs::path& path, int rows, int columns, const std::string& body) {
  const std::string text = fileText(path);
  const std::size_t lineEnd = text.find('\n');
  // A fatal failure here ends only this helper, not the test that called it, so the caller goes on
  // to its next check.
  ASSERT_NE(lineEnd, std::string::npos) << path;
  std::istringstream header(text.substr(0, lineEnd));
  // The encoded sizes start at -1, which no remainder of a positive product can equal, so a header
  // that ends too early fails the comparisons below.
  int rowMultiplier = 0, columnMultiplier = 0, encodedRows = -1, encodedColumns = -1;
  header >> rowMultiplier >> columnMultiplier >> encodedRows >> encodedColumns;
  EXPECT_GE(rowMultiplier, 93);
  EXPECT_LE(columnMultiplier, 276);
  // The file keeps each size multiplied modulo 277: 3 rows with the multiplier 93 make 279, stored
  // as 2.
  EXPECT_EQ(rows * rowMultiplier % 277, encodedRows);
  EXPECT_EQ(columns * columnMultiplier % 277, encodedColumns);
  EXPECT_EQ(text.substr(lineEnd + 1), body);
}

// Enter on the size screen (3 x 3), start on (0,1), the inner cell opened, exit on (2,1):
// a maze that can be won.
const std::string kMake3x3 = "\r\x1b[C \x1b[B \x1b[B ";
// Cells run row after row as a value and a count: 11 is one wall, # the start without a count, 12
// two walls, 01 the opened inner cell, 12 two walls, 01 the exit, 11 one wall. The exit is written
// like any passage.
const std::string kMade3x3Body = "11#1201120111";  // 1s1 / 101 / 1e1

TEST_F(MazeFlowsTest, EnterAtOnceGivesA3x3MazeOfWallsAndNoMeansNothingIsSaved) {
  Run r = run(runNewMaze,
              "\r\x1by"
              "n");
  EXPECT_FALSE(r.ranOut);
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  ASSERT_GE(r.frames.size(), 3u);
  // The window is 35 cells wide and each cell takes two columns, so a maze of 3 leaves 16 blank
  // cells, or 32 spaces, on each side. The cursor starts on the corner cell.
  EXPECT_EQ(screenLines(r.frames[2])[12],
            cp949("   │" + std::string(32, ' ') + "●■■" + std::string(32, ' ') + "│"));
  auto last = screenLines(r.frames.back());
  EXPECT_EQ(last[23], "  Quit to Menu? (y/n) y");
  EXPECT_EQ(last[24], "  Note: this maze has no start yet.");
  EXPECT_EQ(last[25], "  Do You Want to Save? (y/n) ");
  // Answering n must not even create the folder.
  EXPECT_FALSE(fs::exists(home_ / "map"));
}

TEST_F(MazeFlowsTest, SavesUnderTheTypedNameInTheMapFolder) {
  struct Case {
    std::string typed;
    std::string file;
  };
  // An empty line takes the default name, a name without an extension gets none added, and a
  // backslash separates folders just as a slash does. The test makes no folders itself, so the
  // saves have to create map, sub and deep.
  const Case cases[] = {
      {"", "noname.mz"},
      {"test.mz", "test.mz"},
      {"noext", "noext"},
      {"sub\\deep/t.mz", "sub/deep/t.mz"},
  };
  // The cases share one home folder; their names differ, so none of them meets the question about
  // replacing a file.
  for (const Case& c : cases) {
    Run r = run(runNewMaze, kMake3x3 +
                                "\x1by"
                                "y" +
                                c.typed + "\r");
    EXPECT_FALSE(r.ranOut) << c.typed;
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
    // The save question and the name prompt follow the answers; a good save adds nothing.
    EXPECT_TRUE(r.output.ends_with(
        "  Quit to Menu? (y/n) y\n  Do You Want to Save? (y/n) y\n  Type a File Name: "));
    expectMazeFile(saved(c.file), 3, 3, kMade3x3Body);
  }
}

TEST_F(MazeFlowsTest, TheSaveQuestionNotesAMazeThatCannotBeWonButSavesIt) {
  struct Case {
    const char* what;
    std::string keys;  // on the size screen and in the editor
    std::string note;  // its own line between the quit question and the save question
  };
  // Space places the start first and the exit next. In the second case the start goes on (0,0) and
  // the exit on (0,2), then a second Space on (0,0) takes the start away again. With both missing,
  // only the start is mentioned.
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
    // The tail begins at the corner of the editor's frame, so an unexpected line before the quit
    // question fails as surely as a wrong note. In the last case the empty note leaves the two
    // questions on adjoining lines.
    EXPECT_TRUE(r.output.ends_with(cp949("┘\n  Quit to Menu? (y/n) y\n" + c.note +
                                         "  Do You Want to Save? (y/n) y\n  Type a File Name: ")))
        << c.what << ": " << r.output.substr(r.output.size() - 160);
    EXPECT_TRUE(fs::exists(saved("noname.mz"))) << c.what;
    // The next case saves under the same default name and would be asked about replacing the file
    // if it were still there.
    fs::remove(saved("noname.mz"));
  }
}

TEST_F(MazeFlowsTest, AFailedSaveIsReportedAndAnotherNameMayBeTried) {
  fs::create_directories(home_ / "map");
  // A plain file where the typed name needs a folder makes the save fail with "Not a directory",
  // whatever rights the user running the test has.
  std::ofstream(home_ / "map" / "blocked") << "a file, not a folder";
  struct Case {
    std::string keys;  // after the save question
    std::string tail;  // of the output
    std::string file;  // saved, or "" when nothing is
  };
  // The typed name is not part of the captured output, so the line break follows the prompt
  // directly.
  const std::string notDir =
      "  Type a File Name: \n  Error! Could not save the maze: Not a directory!\n"
      "  Try Another Name? (y/n) ";
  // The first case gives up after the error. The second answers y and types a good name, and the
  // body compared below shows that the maze in the editor outlived the failed save.
  const Case cases[] = {
      {"blocked/x.mz\rn", notDir, ""},
      {"blocked/x.mz\ry"
       "ok.mz\r",
       notDir + "y\n  Type a File Name: ", "ok.mz"},
  };
  for (const Case& c : cases) {
    Run r = run(runNewMaze, kMake3x3 +
                                "\x1by"
                                "y" +
                                c.keys);
    EXPECT_FALSE(r.ranOut) << c.keys;
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
    EXPECT_TRUE(r.output.ends_with(c.tail)) << r.output.substr(r.output.size() - 200);
    if (!c.file.empty()) expectMazeFile(saved(c.file), 3, 3, kMade3x3Body);
    // The blocking file is always there, and ok.mz joins it in the second case. Counting the
    // entries also catches any partly written file left behind in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "map"), {}), c.file.empty() ? 1 : 2);
    fs::remove(saved("ok.mz"));
  }
}

// The whole 255 bytes the name prompt holds, whatever the home folder's length: each name up to
// 255 bytes and each path up to 4,095 is saved, and opens again from Load Maze.
TEST_F(MazeFlowsTest, ANameAsLongAsThePromptTakesIsSavedAndOpensAgain) {
  // The three bytes of the extension count towards the length, so 255 means 252 letters and ".mz".
  for (const std::size_t length : {248u, 255u}) {
    const std::string name = std::string(length - 3, 'a') + ".mz";
    const Run saving = run(runNewMaze, kMake3x3 +
                                           "\x1by"
                                           "y" +
                                           name + "\r");
    EXPECT_TRUE(saving.output.ends_with("  Type a File Name: ")) << length;
    expectMazeFile(saved(name), 3, 3, kMade3x3Body);
    // The load prompt has to take more than the save prompt: with "~/map/" in front, the longer
    // name makes 261 bytes.
    const Run loading = run(loadMaze, "~/map/" + name +
                                          "\r\x1by"
                                          "n");
    ASSERT_GE(loading.frames.size(), 2u) << length;
    // X is the column and Y the row, so this is the start at (0,1), which shows that the maze
    // itself was read and not just the name accepted.
    EXPECT_EQ(screenLines(loading.frames[1])[3], "  Location: X= 1, Y= 0") << length;
  }
}

TEST_F(MazeFlowsTest, AHomeFolderThatIsNotThereIsNotMadeForASave) {
  const fs::path gone = home_ / "gone";
  // Replaces the fixture's HOME for this test only. The folder above it exists, so creating the
  // missing home would have been possible; the save must refuse to do so, although it makes map
  // and its subfolders elsewhere.
  const testing::EnvironmentOverride home{"HOME", gone.string()};
  const Run r = run(runNewMaze, kMake3x3 +
                                    "\x1by"
                                    "y"
                                    "sub/new.mz\rn");
  EXPECT_TRUE(r.output.ends_with(
      "  Type a File Name: \n  Error! Could not save the maze: No such file or directory!\n"
      "  Try Another Name? (y/n) "))
      << r.output.substr(r.output.size() - 200);
  EXPECT_FALSE(fs::exists(gone));
}

TEST_F(MazeFlowsTest, APathLongerThanTheSystemTakesIsRefused) {
  fs::path deepHome = home_;
  // Each folder name stays below the 255 bytes a single name may have, so only the whole path can
  // be too long. From at least 4,000 bytes, "/map/" and the 100 letters add 105, which gives 4,105
  // or more against the 4,095 allowed.
  while (deepHome.string().size() < 4000)
    deepHome /= std::string(250, 'h');
  fs::create_directories(deepHome);
  const testing::EnvironmentOverride home{"HOME", deepHome.string()};
  const Run r = run(runNewMaze, kMake3x3 +
                                    "\x1by"
                                    "y" +
                                    std::string(100, 'a') + "\rN");
  EXPECT_TRUE(r.output.ends_with(
      "  Type a File Name: \n  Error! Could not save the maze: File name too long!\n"
      "  Try Another Name? (y/n) "))
      << r.output.substr(r.output.size() - 200);
  // The refusal comes before anything is created, so no empty map folder remains.
  EXPECT_FALSE(fs::exists(deepHome / "map"));
}

// As on a FUSE or cloud mount, or a FAT stick, where a link fails with "Operation not
// permitted": a new name was never saved there, only a file replaced.
TEST_F(MazeFlowsTest, ANewNameIsSavedWhereTheFileSystemMakesNoHardLinks) {
  // Starts from the real calls and changes link alone, so the rest of the save still works on the
  // disk.
  SaveCalls noLinks = systemSaveCalls();
  noLinks.link = [](const char* /*existing*/, const char* /*created*/) {
    errno = EPERM;
    return -1;
  };
  const SaveCallsReplaced replaced(noLinks);
  const Run r = run(runNewMaze, kMake3x3 +
                                    "\x1by"
                                    "y"
                                    "new.mz\r");
  EXPECT_TRUE(r.output.ends_with("  Type a File Name: ")) << r.output.substr(r.output.size() - 200);
  expectMazeFile(saved("new.mz"), 3, 3, kMade3x3Body);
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
  // Every case accepts the default name, which is taken. The x in the second is no answer and
  // leaves no trace in the output; the capital N in the third counts as no and is shown as a small
  // n.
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
    // Opening the stream truncates the file, so each case starts from the older content even after
    // the first one has replaced it.
    std::ofstream(saved("noname.mz"), std::ios::binary) << older;
    Run r = run(runNewMaze, kMake3x3 +
                                "\x1by"
                                "y" +
                                c.keys);
    EXPECT_FALSE(r.ranOut) << c.keys;
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
    EXPECT_TRUE(r.output.ends_with(c.tail)) << r.output.substr(r.output.size() - 200);
    if (c.replaced) {
      expectMazeFile(saved("noname.mz"), 3, 3, kMade3x3Body);
    } else {
      EXPECT_EQ(fileText(saved("noname.mz")), older) << c.keys;
    }
    if (!c.other.empty()) expectMazeFile(saved(c.other), 3, 3, kMade3x3Body);
    // Only noname.mz, and other.mz when it was saved, may be in the folder; a leftover from a
    // refused or finished replacement would raise the count.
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
  EXPECT_TRUE(r.output.ends_with(
      "  Error! Could not save the maze: Not a directory!\n  Try Another Name? (y/n) "));
  // The file standing in the folder's place must keep its content, not be removed to make room.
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
  // The error line is empty on the first prompt and filled when the prompt is drawn again after
  // the wrong path; the third frame is the editor.
  EXPECT_EQ(screenLines(r.frames[0])[4], "");
  EXPECT_EQ(screenLines(r.frames[1])[4], "  Error! File not found!");
  auto editor = screenLines(r.frames[2]);
  EXPECT_EQ(editor[2], "  Maze Size: 3 by 3\t\t\tFile Name: noname.mz");
  EXPECT_EQ(editor[3], "  Location: X= 1, Y= 0");
  const std::string margin(32, ' ');
  // The circled letter is the start with the cursor on it. The exit below is drawn as an exit
  // again, although the file stores it as a plain passage.
  EXPECT_EQ(editor[12], cp949("   │" + margin + "■ⓢ■" + margin + "│"));
  EXPECT_EQ(editor[13], cp949("   │" + margin + "■  ■" + margin + "│"));
  EXPECT_EQ(editor[14], cp949("   │" + margin + "■Ｅ■" + margin + "│"));
  // Saving a loaded maze under the default name goes to modified.mz, so the file it came from
  // keeps every byte. The new file is compared by its body, since its header has fresh
  // multipliers.
  EXPECT_EQ(fileText(saved("noname.mz")), made);
  expectMazeFile(saved("modified.mz"), 3, 3, kMade3x3Body);
}

TEST_F(MazeFlowsTest, LoadedMazeWithoutStartOrExitIsSavedWithoutThem) {
  const fs::path path = home_ / "plain.mz";
  // A valid header for 3 by 3: 3 * 100 % 277 is 23 and 3 * 200 % 277 is 46.
  std::ofstream(path) << "100 200 23 46\n19";  // nine walls
  Run r = run(loadMaze, path.string() +
                            "\r\x1by"
                            "y\r");
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  // Without a start to go to, the cursor stands on the first cell.
  EXPECT_EQ(screenLines(r.frames.at(1))[12],
            cp949("   │" + std::string(32, ' ') + "●■■" + std::string(32, ' ') + "│"));
  expectMazeFile(saved("modified.mz"), 3, 3, "19");
}

}  // namespace
}  // namespace torvin

// New Maze and Load Maze with Windows paths: names with either separator, device names and colons
// refused at the save prompt and at the file prompt, replacing, failed saves and kept mazes, all in
// a temporary save folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "editor/save_location.h"
#include "editor/unsaved_maze.h"
#include "support/screen_text.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::loadMaze;
using testing::screenLines;

// Size screen Enter (3 x 3), the start on (0,1), the inner cell opened, the exit on (2,1); then
// yes to the quit question and to the save question.
const std::string kMakeAndSave = "\r\x1b[C \x1b[B \x1b[B \x1byy";
// Cell and repeat count in pairs, for the rows 1#1, 101 and 101: "#" is the start, and the "0" in
// the bottom row is the exit.
const std::string kBody = "11#1201120111";
// Begins with the "!" that closes the error line, so a test can put the reason straight in front
// of it.
const std::string kTryAnother = "!\n  Try Another Name? (y/n) ";

// Gives each test an empty save folder of its own and hands it to run() through saveFolder_, so
// the flows do not touch the user's real one.
class MazeFlowsWindowsTest : public testing::FlowTest {
 protected:
  // saveFolder_ belongs to the base class, so it is set in the body, by which time folder_ is
  // ready. The name ends in a separator.
  MazeFlowsWindowsTest() { saveFolder_ = testing::utf8(folder_) + "\\"; }

  fs::path saved(const std::string& name) const { return folder_ / testing::pathFromUtf8(name); }
  // Compares the body alone, as the header differs from save to save. The newline in front makes
  // sure that the body is complete and not just the tail of a longer one.
  bool holdsTheMaze(const std::string& name) const {
    return fileText(saved(name)).ends_with("\n" + kBody);
  }
  // Counts every entry below the folder, subfolders as well as files, so a folder made for a
  // refused name would show up too.
  std::size_t filesSaved() const {
    return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(folder_), {}));
  }

  // Must stay above folder_, which is initialised from it.
  testing::TemporaryFolder temporary_{"torvin-map"};
  const fs::path folder_ = temporary_.path();
};

TEST_F(MazeFlowsWindowsTest, SavesUnderNamesWithEitherSeparator) {
  // The file is looked up by the name as typed, since Windows paths take both separators. The
  // second and third names also need folders that do not exist yet.
  for (const std::string name : {"t1.mz", "levels\\t2.mz", "deep/er\\t3.mz"}) {
    Run r = run(runNewMaze, kMakeAndSave + name + "\r");
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain) << name;
    EXPECT_TRUE(r.output.ends_with("  Type a File Name: ")) << name;
    EXPECT_TRUE(holdsTheMaze(name)) << name;
  }
}

TEST_F(MazeFlowsWindowsTest, DeviceNamesAndColonsAreRefusedWithTheirReason) {
  testing::writeFile(saved("a.mz"), "an older maze");
  // An extension, a space before the dot, capitals or a leading folder do not make a device name
  // acceptable. On Windows "a.mz:hidden" would name a stream inside a.mz, and that file exists
  // here so the checks after the loop can tell that it was left alone.
  const std::pair<std::string, std::string> cases[] = {
      {"con", "Reserved device name"},         {"NUL.mz", "Reserved device name"},
      {"Com1 .mz", "Reserved device name"},    {"sub\\lpt9", "Reserved device name"},
      {"a.mz:hidden", "Colon in a file name"}, {"C:\\a.mz", "Colon in a file name"},
  };
  for (const auto& [name, reason] : cases) {
    Run r = run(runNewMaze, kMakeAndSave + name + "\rn");
    EXPECT_EQ(r.done, Done::ShowYourMenuAgain) << name;
    // The error follows the name prompt directly, so the refusal comes without a question about
    // replacing anything.
    EXPECT_TRUE(r.output.ends_with(
        "  Type a File Name: \n  Error! Could not save the maze: " + reason + kTryAnother))
        << name << ": " << r.output.substr(r.output.size() - 120);
  }
  // Just a.mz: the refused "sub\lpt9" must not leave its folder "sub" behind either.
  EXPECT_EQ(filesSaved(), 1u);
  EXPECT_EQ(fileText(saved("a.mz")), "an older maze");
}

TEST_F(MazeFlowsWindowsTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  const std::string asked = "  Type a File Name: \n  The File Exists. Replace It? (y/n) ";
  struct Case {
    std::string keys;  // after the save question
    std::string tail;
    bool replaced;
  };
  // File names on Windows ignore case, so OLD.MZ meets old.mz and brings up the same question. Its
  // two n's decline the replacement and then another name.
  const Case cases[] = {
      {"old.mz\ry", asked + "y\n", true},
      {"OLD.MZ\rnn", asked + "n\n  Try Another Name? (y/n) ", false},
  };
  for (const Case& c : cases) {
    // Restores the old text, which the first case overwrites.
    testing::writeFile(saved("old.mz"), "an older maze");
    Run r = run(runNewMaze, kMakeAndSave + c.keys);
    EXPECT_TRUE(r.output.ends_with(c.tail)) << c.keys;
    EXPECT_EQ(holdsTheMaze("old.mz"), c.replaced) << c.keys;
    EXPECT_EQ(filesSaved(), 1u) << c.keys;
  }
}

TEST_F(MazeFlowsWindowsTest, AFailedSaveIsReportedAndAnotherNameMayBeTried) {
  testing::writeFile(saved("blocked"), "a file, not a folder");
  // The y after the first Enter answers the retry question, so the second name is ok.mz and not
  // "yok.mz".
  Run r = run(runNewMaze, kMakeAndSave + "blocked\\x.mz\ryok.mz\r");
  EXPECT_EQ(r.done, Done::ShowYourMenuAgain);
  EXPECT_TRUE(r.output.ends_with("  Error! Could not save the maze: Not a directory" + kTryAnother +
                                 "y\n  Type a File Name: "));
  EXPECT_TRUE(holdsTheMaze("ok.mz"));
  EXPECT_EQ(fileText(saved("blocked")), "a file, not a folder");
}

TEST_F(MazeFlowsWindowsTest, LoadMazeRefusesDevicesAndOpensAPathTypedInAnotherCase) {
  run(runNewMaze, kMakeAndSave + "Levels\\T1.mz\r");
  // Differs from the saved path in the case of folder and file and in the separator before them.
  std::string typed = testing::utf8(folder_) + "/levels/t1.MZ";
  // Three lines at the file prompt: a device, the right path with a stream added, and the right
  // path itself. The drive's colon in a full path is accepted here, unlike at the save prompt. The
  // keys end inside the editor, so no answer is expected.
  Run r = run(loadMaze, "nul\r" + typed + ":x\r" + typed + "\r");
  ASSERT_GE(r.frames.size(), 4u);
  EXPECT_EQ(screenLines(r.frames[1])[4], "  Error! Reserved device name!");
  EXPECT_EQ(screenLines(r.frames[2])[4], "  Error! Colon in a file name!");
  // The editor shows the file name as it was typed, not as it is spelled on disk.
  EXPECT_EQ(screenLines(r.frames[3])[2], "  Maze Size: 3 by 3\t\t\tFile Name: t1.MZ");
}

TEST_F(MazeFlowsWindowsTest, AnUnsavedMazeIsKeptUnderAFreeNameOrInTheNextFolder) {
  const Maze maze{3, 3, {'s', '1', '1', '1', '0', '1', '1', 'e', '1'}};
  // The same maze is kept twice. The first call takes recovered.mz, and the second finds that name
  // in use and moves on to recovered-2.mz instead of overwriting it.
  for (const std::string name : {"recovered.mz", "recovered-2.mz"}) {
    const KeptMaze kept = keepUnsavedMaze(maze, keepFolders(*saveFolder_));
    ASSERT_FALSE(kept.lost()) << keptMazeNotice(kept);
    // Asks whether both paths lead to the same existing file, so differences in spelling do not
    // matter.
    EXPECT_TRUE(fs::equivalent(testing::pathFromUtf8(kept.path), saved(name)));
    EXPECT_EQ(keptMazeNotice(kept), "torvin: your unsaved maze was kept in " + kept.path);
  }
  EXPECT_EQ(filesSaved(), 2u);

  // After the save folder, the system's folder for temporary files, then the current folder.
  const std::vector<KeepFolder> folders = keepFolders(*saveFolder_);
  ASSERT_EQ(folders.size(), 3u);
  // The system reports its temporary folder with a trailing backslash, while a KeepFolder's value
  // has none.
  EXPECT_EQ(folders[1].value() + "\\", testing::utf8(fs::temp_directory_path()));
  EXPECT_TRUE(fs::equivalent(testing::pathFromUtf8(folders[2].value()), fs::current_path()));

  // A file now stands where the save folder was, so keeping the maze there fails and the next
  // folder in the list gets its turn.
  fs::remove_all(folder_);
  testing::writeFile(folder_, "in the way");
  const testing::TemporaryFolder next{"torvin-next"};
  const std::string nextFolder = testing::utf8(next.path());
  const KeptMaze kept = keepUnsavedMaze(maze, {folders[0], nextFolder});
  // The notice names the place that worked, then in brackets each folder that failed before it,
  // here one, with the reason.
  EXPECT_EQ(keptMazeNotice(kept), "torvin: your unsaved maze was kept in " + nextFolder +
                                      "\\recovered.mz (" + folders[0].value() +
                                      ": Not a directory)");
}

}  // namespace
}  // namespace torvin

// Tab completion over a real temporary folder: single and several matches, cycling, home, hidden
// names. A completed folder ends in the platform's separator.
#include "screens/path_completion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/folder_listing.h"
#include "files/path_rules.h"
#include "lineedit/completion_cycle.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

// Checks what the completer offers when it reads actual files through listFolder. SetUp builds a
// small tree and makes it the current folder, so a relative line such as "ma" is looked up there,
// and "home" inside it plays the home folder. The tests go through press, which feeds a completed
// line back into the same CompletionCycle, so later presses continue the cycle.
class PathCompletionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() /
        ("torvin_completion_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same seed and test name give the same folder name, so leftovers of an earlier run are
    // cleared first.
    fs::remove_all(root_);
    for (const char* file : {"maze_one.mz", "maze_two.mz", "other.txt", ".hidden.mz",
                             "home/saved.mz", "levels/big.mz", "mazes/x.mz"}) {
      // The first file's parent is root_ itself, so this also creates the root.
      fs::create_directories((root_ / file).parent_path());
      std::ofstream(root_ / file) << "1 1 3 3\n";
    }
    fs::current_path(root_);
  }
  void TearDown() override {
    // Step out first: Windows refuses to remove a process's current folder.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root_);
  }

  // Tabs (or Shift+Tabs, given as false) pressed in turn from line; each result.
  std::vector<std::optional<std::string>> press(std::string line, std::vector<bool> forward) {
    CompletionCycle tabs(pathCompleter(listFolder, (root_ / "home").string()));
    std::vector<std::optional<std::string>> results;
    for (bool tab : forward) {
      // The second argument means backwards, hence the negation.
      std::optional<std::string> next = tabs.complete(line, !tab);
      if (next) line = *next;
      results.push_back(next);
    }
    return results;
  }

  fs::path root_;
};

using Results = std::vector<std::optional<std::string>>;

// A folder's name as completed.
std::string completedFolder(const std::string& name) {
  return name + folderSeparator();
}

TEST_F(PathCompletionTest, OneMatchCompletesFully) {
  EXPECT_EQ(press("oth", {true}), Results{"other.txt"});
  EXPECT_EQ(press("levels/b", {true}), Results{"levels/big.mz"});
}

TEST_F(PathCompletionTest, AFolderGetsItsSlash) {
  // The second Tab starts from the completed folder, and so looks inside it.
  EXPECT_EQ(press("lev", {true, true}),
            (Results{completedFolder("levels"), completedFolder("levels") + "big.mz"}));
}

TEST_F(PathCompletionTest, SeveralMatchesCompleteTheirCommonPrefixThenCycle) {
  // Three names share "maze"; the fifth Tab wraps round to the first of them.
  EXPECT_EQ(
      press("ma", {true, true, true, true, true}),
      (Results{"maze", "maze_one.mz", "maze_two.mz", completedFolder("mazes"), "maze_one.mz"}));
  // The line already equals the common prefix, so the first Tab goes straight to a name.
  EXPECT_EQ(press("maze", {true, true}), (Results{"maze_one.mz", "maze_two.mz"}));
}

TEST_F(PathCompletionTest, ShiftTabCyclesBackwards) {
  // Going backwards starts at the last name.
  EXPECT_EQ(press("maze", {false, false, true}),
            (Results{completedFolder("mazes"), "maze_two.mz", completedFolder("mazes")}));
}

TEST_F(PathCompletionTest, NoMatchGivesNothing) {
  EXPECT_EQ(press("zzz", {true}), Results{std::nullopt});
  EXPECT_EQ(press("nowhere/ma", {true}), Results{std::nullopt});
}

TEST_F(PathCompletionTest, TildeSlashIsTheHomeFolderAndStaysTyped) {
  EXPECT_EQ(press("~/sa", {true}), Results{"~/saved.mz"});
}

TEST_F(PathCompletionTest, HiddenNamesOnlyAfterADot) {
  // With no common prefix to add, the first Tab gives the first visible name; .hidden.mz is passed
  // over.
  EXPECT_EQ(press("", {true, true}), (Results{completedFolder("home"), completedFolder("levels")}));
  EXPECT_EQ(press(".h", {true}), Results{".hidden.mz"});
}

TEST_F(PathCompletionTest, AbsolutePaths) {
  std::string folder = root_.string() + "/mazes/";
  EXPECT_EQ(press(folder, {true}), Results{folder + "x.mz"});
}

}  // namespace
}  // namespace torvin

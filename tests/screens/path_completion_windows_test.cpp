// Tab completion of Windows paths: both separators, drives, "~\", names matched without regard
// to case and completed as they are on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/folder_listing.h"
#include "lineedit/completion_cycle.h"
#include "screens/path_completion.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

// Runs the completer mostly against made-up listings, so that the folder it asks for can be
// checked along with the completed line. The last test uses listFolder on real files instead. What
// was typed before the last separator is expected back unchanged, while the matched name takes its
// spelling from the listing.
const std::string kHome = "C:\\Users\\you";

struct CompletionCase {
  std::string line;
  std::string folderListed;
  std::optional<std::string> completed;
};

// "C:t" has no separator after the drive, so the folder asked for is "C:" and not "C:\". A line
// with no folder part asks for ".".
const CompletionCase kCases[] = {
    {"C:\\map\\t", "C:\\map\\", "C:\\map\\T1.mz"},
    {"c:/MAP/T1", "c:/MAP/", "c:/MAP/T1.mz"},
    {"map\\sub/t1.MZ", "map\\sub/", "map\\sub/T1.mz"},
    {"C:t", "C:", "C:T1.mz"},
    {"C:\\LEV", "C:\\", "C:\\Levels\\"},
    {"~\\t", kHome + "\\", "~\\T1.mz"},
    {"~/t", kHome + "/", "~/T1.mz"},
    {"\xC3\xA4", ".", "\xC3\x84rger.mz"},  // "ä" completes to "Ärger.mz"
    {"MAZE", ".", "maze_"},                // the common start of maze_a.mz and Maze_B.mz
    {"x", ".", std::nullopt},
};

TEST(PathCompletionWindowsTest, SeparatorsDrivesHomeAndCase) {
  for (const CompletionCase& c : kCases) {
    // Filled in by the lister during complete, so it is compared only after that call.
    std::string listed;
    CompletionCycle tabs(pathCompleter(
        [&listed](const std::string& folder) {
          listed = folder;
          return std::vector<FolderEntry>{{"T1.mz", false},
                                          {"Levels", true},
                                          {"Maze_B.mz", false},
                                          {"maze_a.mz", false},
                                          {"\xC3\x84rger.mz", false}};
        },
        kHome));
    EXPECT_EQ(tabs.complete(c.line, false), c.completed) << c.line;
    EXPECT_EQ(listed, c.folderListed) << c.line;
  }
}

TEST(PathCompletionWindowsTest, CyclesInNameOrderWhateverTheCase) {
  // The listing is given in reverse, so the expected order has to come from sorting. "maze_" is
  // already the whole common start, so the first Tab gives a name and the third wraps round.
  CompletionCycle tabs(pathCompleter(
      [](const std::string&) {
        return std::vector<FolderEntry>{{"maze_b.mz", false}, {"Maze_A.mz", false}};
      },
      kHome));
  std::vector<std::optional<std::string>> lines;
  std::string line = "maze_";
  for (int tab = 0; tab < 3; ++tab) {
    lines.push_back(tabs.complete(line, false));
    line = lines.back().value_or(line);
  }
  EXPECT_EQ(lines,
            (std::vector<std::optional<std::string>>{"Maze_A.mz", "maze_b.mz", "Maze_A.mz"}));
}

TEST(PathCompletionWindowsTest, ListsTheRealFolderWhateverCaseItIsTypedIn) {
  testing::TemporaryFolder root("torvin-completion");
  std::filesystem::create_directories(root.path() / "Maps" / "Levels");
  testing::writeFile(root.path() / "Maps" / "T1.mz", "1 1 3 3\n");
  const std::string base = testing::utf8(root.path());

  // One cycle serves three unrelated lines; none repeats the previous result, so each starts a new
  // completion.
  CompletionCycle tabs(pathCompleter(listFolder, kHome));
  EXPECT_EQ(tabs.complete(base + "\\maps\\t", false), base + "\\maps\\T1.mz");
  // The typed slashes stay, but the separator added after a completed folder is a backslash.
  EXPECT_EQ(tabs.complete(base + "/MAPS/l", false), base + "/MAPS/Levels\\");
  EXPECT_EQ(tabs.complete(base + "\\M", false), base + "\\Maps\\");
}

}  // namespace
}  // namespace torvin

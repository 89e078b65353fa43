// Writing a maze under the first free name in a folder: never over any file that is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/free_name.h"
#include "mazefile/maze_file.h"
#include "mazefile/maze_file_fixture.h"

namespace torvin {
namespace {

using testing::kExample;
using testing::MazeFileTest;

// Saves one example maze into a test folder again and again and checks which name each save takes,
// what the files there hold afterwards and what a refused save leaves behind. The fixture fixes
// the maze and the base name for most saves, so the tests vary the folder and the files put there
// first. The numbering of names is also checked on its own, as plain strings.
const std::string kExampleBody = "12#n110111";

class FreeNameTest : public MazeFileTest {
 protected:
  // Initialised after the base class's constructor but before SetUp, so folder_ has to hold its
  // path by then.
  const std::string top_ = testing::utf8(folder_);

  static std::string bodyOf(const std::string& path) {
    const std::string text = contentsOf(path);
    // Without a line break, find gives npos and npos + 1 wraps to 0, so the whole text comes back.
    // The header line is cut off and stays unchecked.
    return text.substr(std::min(text.size(), text.find('\n') + 1));
  }
  // As the system writes paths: "\" on Windows, "/" elsewhere.
  static std::string native(const std::string& path) {
    return testing::utf8(testing::pathFromUtf8(path).make_preferred());
  }
  static Result<std::string> keep(const std::string& folder) {
    return writeMazeFileUnderFreeName(folder, "recovered", 3, 3, kExample);
  }
};

TEST_F(FreeNameTest, TakesTheFirstFreeNameAndLeavesEveryOtherFileAlone) {
  put(pathOf("recovered.mz"), "mine");
  put(pathOf("recovered-3.mz"), "mine too");

  const Result<std::string> first = keep(top_);
  ASSERT_TRUE(first.ok()) << first.reason();
  EXPECT_EQ(first.value(), native(top_ + "/recovered-2.mz"));
  EXPECT_EQ(bodyOf(first.value()), kExampleBody);
  // Number 2 now belongs to the first save and 3 to the file put there, so the search has to go on
  // to 4.
  const Result<std::string> second = keep(top_);
  ASSERT_TRUE(second.ok()) << second.reason();
  EXPECT_EQ(second.value(), native(top_ + "/recovered-4.mz"));
  EXPECT_EQ(bodyOf(second.value()), kExampleBody);

  EXPECT_EQ(contentsOf(pathOf("recovered.mz")), "mine");
  EXPECT_EQ(contentsOf(pathOf("recovered-3.mz")), "mine too");
  // In byte order "-" comes before ".", so the numbered names precede the plain one. A stray extra
  // file would fail this too.
  EXPECT_EQ(entries(), (std::vector<std::string>{"recovered-2.mz", "recovered-3.mz",
                                                 "recovered-4.mz", "recovered.mz"}));
}

// The folder is made in a folder that is there, as the save folder is in the home folder; a
// home that is not there is never made around it.
TEST_F(FreeNameTest, CreatesAMissingFolderInOneThereAndGivesTheReasonItCannot) {
  const Result<std::string> homeless = keep(pathOf("home/map"));
  ASSERT_FALSE(homeless.ok());
  EXPECT_EQ(homeless.reason(), "No such file or directory");
  EXPECT_EQ(entries(), std::vector<std::string>{});

  std::filesystem::create_directory(folder_ / "home");
  const Result<std::string> made = keep(pathOf("home/map"));
  ASSERT_TRUE(made.ok()) << made.reason();
  EXPECT_EQ(made.value(), native(pathOf("home/map") + "/recovered.mz"));

  put(pathOf("file"), "not a folder");
  const Result<std::string> refused = keep(pathOf("file"));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.reason(), "Not a directory");
  EXPECT_TRUE(keep(top_).ok());
  EXPECT_FALSE(writeMazeFileUnderFreeName(top_, "recovered", 3, 4, kExample).ok());
  EXPECT_EQ(entries(), (std::vector<std::string>{"file", "home", "home/map",
                                                 "home/map/recovered.mz", "recovered.mz"}));
}

// A root ends in its separator already: the names in it get no second one.
TEST(FreeNameOrderTest, NumberedNamesInAFolderAndInARoot) {
  // Number 1 is the plain name; suffixes start at -2.
  EXPECT_EQ(numberedName("/tmp", "recovered", ".mz", 1), "/tmp/recovered.mz");
  EXPECT_EQ(numberedName("/", "recovered", ".mz", 2), "/recovered-2.mz");
  EXPECT_EQ(numberedName("C:\\", "recovered", ".mz", 3), "C:\\recovered-3.mz");
}

}  // namespace
}  // namespace torvin

// Writing a maze under the first free name in a folder: never over any file that is there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

const std::vector<char> kMaze = {'1', '1', 's', '1', '0', '1', '1', 'e', '1'};
const std::string kMazeBody = "12#n110111";

class FreeNameTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "torvin-free-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static std::string bodyOf(const fs::path& path) {
    const std::string text = contentsOf(path);
    return text.substr(std::min(text.size(), text.find('\n') + 1));
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_))
      names.push_back(fs::relative(entry.path(), folder_).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  Result<std::string> keep(const fs::path& folder) {
    return writeMazeFileUnderFreeName(folder.string(), "recovered", 3, 3, kMaze);
  }

  fs::path folder_;
};

TEST_F(FreeNameTest, TakesTheFirstFreeNameAndLeavesEveryOtherFileAlone) {
  std::ofstream(folder_ / "recovered.mz") << "mine";
  std::ofstream(folder_ / "recovered-3.mz") << "mine too";
  // A dangling link holds its name as well: nothing is written through it.
  fs::create_symlink(folder_ / "elsewhere.mz", folder_ / "recovered-2.mz");

  const Result<std::string> first = keep(folder_);
  ASSERT_TRUE(first.ok()) << first.reason();
  EXPECT_EQ(first.value(), (folder_ / "recovered-4.mz").string());
  EXPECT_EQ(bodyOf(first.value()), kMazeBody);
  const Result<std::string> second = keep(folder_);
  ASSERT_TRUE(second.ok()) << second.reason();
  EXPECT_EQ(second.value(), (folder_ / "recovered-5.mz").string());

  EXPECT_EQ(contentsOf(folder_ / "recovered.mz"), "mine");
  EXPECT_EQ(contentsOf(folder_ / "recovered-3.mz"), "mine too");
  EXPECT_FALSE(fs::exists(folder_ / "elsewhere.mz"));
  EXPECT_EQ(entries(),
            (std::vector<std::string>{"recovered-2.mz", "recovered-3.mz", "recovered-4.mz",
                                      "recovered-5.mz", "recovered.mz"}));
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(first.value()).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(FreeNameTest, CreatesMissingFoldersAndGivesTheReasonItCannot) {
  const Result<std::string> made = keep(folder_ / "home" / "map");
  ASSERT_TRUE(made.ok()) << made.reason();
  EXPECT_EQ(made.value(), (folder_ / "home/map/recovered.mz").string());

  std::ofstream(folder_ / "file") << "not a folder";
  const Result<std::string> refused = keep(folder_ / "file");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.reason(), "Not a directory");
  EXPECT_TRUE(keep(folder_).ok());
  EXPECT_FALSE(writeMazeFileUnderFreeName(folder_.string(), "recovered", 3, 4, kMaze).ok());
  EXPECT_EQ(entries(), (std::vector<std::string>{"file", "home", "home/map",
                                                 "home/map/recovered.mz", "recovered.mz"}));
}

}  // namespace
}  // namespace torvin

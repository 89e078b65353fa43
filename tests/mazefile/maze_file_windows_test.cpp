// Maze files on Windows: exact bytes, UTF-16 paths, atomic replacement and what is refused.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

const std::vector<char> kExample{'1', '1', 's', '1', '0', '1', '1', 'e', '1'};
const std::string kExampleText = "100 200 23 46\n12#n110111";

MultiplierDraw fixedDraws() {
  return [next = 0]() mutable { return next++ == 0 ? 7u : 107u + 184u * 5; };
}

class MazeFileWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("torvin-maze-" + std::to_string(GetCurrentProcessId()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Paths are handed over in UTF-8, as typed into a console switched to UTF-8.
  std::string pathOf(const std::string& name) const {
    const std::u8string folder = folder_.u8string();
    return std::string(folder.begin(), folder.end()) + "\\" + name;
  }
  static fs::path native(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
  }
  static std::string contentsOf(const std::string& path) {
    std::ifstream file(native(path), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      const std::u8string name = fs::relative(entry.path(), folder_).u8string();
      names.emplace_back(name.begin(), name.end());
    }
    return names;
  }

  fs::path folder_;
};

TEST_F(MazeFileWindowsTest, WritesExactBytesUnderAnyNameAndReadsBack) {
  const std::string path = pathOf("지도\\미로 ①.mz");
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok());
  EXPECT_EQ(contentsOf(path), kExampleText);  // a line feed, not CR LF

  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().grid, (std::vector<char>{'1', '1', '#', '1', '0', '1', '1', '0', '1'}));
}

TEST_F(MazeFileWindowsTest, ReplacesAnExistingFileLeavingNoTemporary) {
  const std::string path = pathOf("maze.mz");
  std::ofstream(native(path), std::ios::binary) << "old contents";
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok());
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(entries(), std::vector<std::string>{"maze.mz"});
}

TEST_F(MazeFileWindowsTest, ReadsCarriageReturnLineEnds) {
  const std::string path = pathOf("dos.mz");
  std::ofstream(native(path), std::ios::binary) << "100 200 23 46\r\n12#n110111\r\n";
  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, 3);
}

TEST_F(MazeFileWindowsTest, RefusesWhatCannotBeWrittenOrRead) {
  fs::create_directory(folder_ / "sub");
  std::ofstream(folder_ / "plain") << "a file";

  EXPECT_EQ(writeMazeFile(pathOf("sub"), 3, 3, kExample, fixedDraws()).reason(), "Is a directory");
  EXPECT_EQ(writeMazeFile(pathOf("sub\\"), 3, 3, kExample, fixedDraws()).reason(),
            "Is a directory");
  EXPECT_EQ(writeMazeFile(pathOf("plain\\maze.mz"), 3, 3, kExample, fixedDraws()).reason(),
            "Not a directory");
  EXPECT_EQ(readMazeFile(pathOf("missing.mz")).reason(), "File not found");
  EXPECT_EQ(readMazeFile(pathOf("sub")).reason(), "Is a directory");
  EXPECT_EQ(readMazeFile("NUL").reason(), "Not a regular file");
  EXPECT_EQ(contentsOf(pathOf("plain")), "a file");
}

}  // namespace
}  // namespace torvin

// Maze files on Windows: exact bytes, UTF-16 paths, atomic replacement and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/windows_names.h"
#include "mazefile/maze_file.h"
#include "mazefile/maze_file_fixture.h"

namespace torvin {
namespace {

using testing::fixedDraws;
using testing::kExample;
using testing::kExampleText;
using testing::MazeFileTest;

// Saves and reads maze files under the Windows rules for names and paths. Paths are passed in
// UTF-8, so a Korean folder name and a circled digit must survive the trip, and the missing folder
// is made on the way. The other tests check that a replacement leaves no temporary file, that
// files with CR LF line ends can be read, and that folders, device names and streams are refused
// with fixed reasons.
TEST_F(MazeFileTest, WritesExactBytesUnderAnyNameAndReadsBack) {
  const std::string path = pathOf("지도\\미로 ①.mz");
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok());
  EXPECT_EQ(contentsOf(path), kExampleText);  // a line feed, not CR LF

  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().grid, (std::vector<char>{'1', '1', '#', '1', '0', '1', '1', '0', '1'}));
}

TEST_F(MazeFileTest, ReplacesAnExistingFileLeavingNoTemporary) {
  const std::string path = pathOf("maze.mz");
  // The target has to exist beforehand: the C library's rename on Windows fails when the new name
  // is taken, so replacing is a case of its own.
  put(path, "old contents");
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok());
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(entries(), std::vector<std::string>{"maze.mz"});
}

TEST_F(MazeFileTest, ReadsCarriageReturnLineEnds) {
  const std::string path = pathOf("dos.mz");
  // One carriage return follows the last header number and another the last token; neither may
  // spoil the parse.
  put(path, "100 200 23 46\r\n12#n110111\r\n");
  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, 3);
}

TEST_F(MazeFileTest, RefusesWhatCannotBeWrittenOrRead) {
  std::filesystem::create_directory(folder_ / "sub");
  put(pathOf("plain"), "a file");

  EXPECT_EQ(writeMazeFile(pathOf("sub"), 3, 3, kExample, fixedDraws()).reason(), "Is a directory");
  EXPECT_EQ(writeMazeFile(pathOf("sub\\"), 3, 3, kExample, fixedDraws()).reason(),
            "Is a directory");
  EXPECT_EQ(writeMazeFile(pathOf("plain\\maze.mz"), 3, 3, kExample, fixedDraws()).reason(),
            "Not a directory");
  EXPECT_EQ(readMazeFile(pathOf("missing.mz")).reason(), "File not found");
  EXPECT_EQ(readMazeFile(pathOf("sub")).reason(), "Is a directory");
  EXPECT_EQ(contentsOf(pathOf("plain")), "a file");
}

// The system would open a device or a file's stream for these: none is read, written or made.
TEST_F(MazeFileTest, RefusesDeviceNamesAndStreams) {
  put(pathOf("plain.mz"), "a file");
  // Windows reserves the device names in either letter case, inside folders and with an extension,
  // even after a space as in Aux .txt. The colon would name a stream of plain.mz.
  for (const std::string name : {"NUL", "con.mz", "sub\\Aux .txt", "com1", "plain.mz:hidden"}) {
    // Looks for the colon in the bare name, because the full path has one after its drive letter.
    const std::string refusal(name.find(':') == std::string::npos ? kReservedDeviceName
                                                                  : kColonInName);
    EXPECT_EQ(readMazeFile(pathOf(name)).reason(), refusal) << name;
    EXPECT_EQ(writeMazeFile(pathOf(name), 3, 3, kExample, fixedDraws()).reason(), refusal) << name;
  }
  // Passed without pathOf, since the prefix means a device path only at the very start.
  EXPECT_EQ(readMazeFile("\\\\.\\NUL").reason(), kDevicePath);
  EXPECT_EQ(entries(), std::vector<std::string>{"plain.mz"});
  EXPECT_EQ(contentsOf(pathOf("plain.mz")), "a file");
}

}  // namespace
}  // namespace torvin

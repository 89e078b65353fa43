// The file prompt reads a leading "~/" as the home folder (POSIX, where the home folder is HOME).
#include "screens/file_prompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "lineedit/line_history.h"
#include "mazefile/maze_file.h"
#include "support/scripted_console.h"
#include "support/temporary_folder.h"
#include "support/temporary_home.h"

namespace torvin {
namespace {

TEST(FilePromptPosixTest, ALeadingTildeIsTheHomeFolder) {
  const testing::TemporaryHome home;
  const std::string path = testing::utf8(home.path() / "mazes" / "a.mz");
  ASSERT_TRUE(writeMazeFile(path, 1, 1, std::vector<char>{'1'}).ok());
  LineHistory paths;
  testing::ScriptedConsole s("~/mazes/a.mz\n");
  const std::optional<ChosenMaze> chosen =
      askForMazeFile(s.console(), paths, "version", [](const Maze&) { return Result<>{}; });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, path);
}

}  // namespace
}  // namespace torvin

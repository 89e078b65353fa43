// The Custom Game's file prompt on paths that name no regular file (POSIX): named pipes, links
// that loop, devices.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/version.h"
#include "game/custom_game.h"
#include "screens/prompt_histories.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedConsole;

// Each shows the system's reason on the next prompt at once; a named pipe is not waited on.
TEST(CustomGamePosixTest, PathsThatCannotBeReadShowTheSystemsReason) {
  const testing::TemporaryFolder folder;
  const fs::path& at = folder.path();
  ASSERT_EQ(mkfifo((at / "pipe").c_str(), 0600), 0);
  testing::writeFile(at / "plain", "a file");
  fs::create_symlink("loop", at / "loop");
  const std::pair<std::string, std::string> cases[] = {
      {(at / "pipe").string(), "  Error! Not a regular file!"},
      {(at / "plain" / "maze.mz").string(), "  Error! Not a directory!"},
      {(at / "loop").string(), "  Error! Too many levels of symbolic links!"},
      {"/dev/null", "  Error! Not a regular file!"},
  };
  for (const auto& [path, errorLine] : cases) {
    PromptHistories histories;
    ScriptedConsole s(path + "\n\n");
    EXPECT_FALSE(s.run([&] { runCustomGame(s.console(), kVersionText, histories); })) << path;
    const std::vector<std::string> frames = s.frames();
    ASSERT_EQ(frames.size(), 2u) << path;
    EXPECT_EQ(testing::screenLines(frames[1])[4], errorLine);
  }
}

}  // namespace
}  // namespace torvin

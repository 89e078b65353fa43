// The Custom Game's file prompt on Windows paths: devices, streams and what is no file are refused
// with their reason; a maze opens whatever separators and case its path is typed in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/version.h"
#include "game/custom_game.h"
#include "game/game_fixtures.h"
#include "screens/prompt_histories.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedConsole;

// Runs the whole Custom Game flow on scripted keys and reads the drawn frames. Refused paths must
// bring the prompt back with a reason, while a maze path must lead on to the game's first screen.
// Both tests use real files in a temporary folder.
TEST(CustomGameWindowsTest, PathsThatNameNoFileShowTheirReason) {
  const testing::TemporaryFolder folder;
  const std::string at = testing::utf8(folder.path());
  fs::create_directory(folder.path() / "sub");
  // With this file present, the colon case is refused for its name and not because the file before
  // the colon is missing.
  testing::writeFile(folder.path() / "plain", "a file");
  const std::pair<std::string, std::string> cases[] = {
      {"con", "Reserved device name"},
      {at + "\\sub\\Aux.mz", "Reserved device name"},
      {at + "\\plain:stream", "Colon in a file name"},
      {"\\\\.\\PhysicalDrive0", "Device path, not a file"},
      {at + "/sub", "Is a directory"},
      {at + "\\missing.mz", "File not found"},
  };
  for (const auto& [path, reason] : cases) {
    PromptHistories histories;
    // The first newline submits the path, the second answers the repeated prompt with an empty
    // one, which ends the flow. So run returns false and exactly two frames are drawn.
    ScriptedConsole s(path + "\n\n");
    EXPECT_FALSE(s.run([&] { runCustomGame(s.console(), kVersionText, histories); })) << path;
    const std::vector<std::string> frames = s.frames();
    ASSERT_EQ(frames.size(), 2u) << path;
    EXPECT_EQ(testing::screenLines(frames[1])[4], "  Error! " + reason + "!") << path;
  }
}

TEST(CustomGameWindowsTest, AMazeOpensWhateverSeparatorsAndCaseItsPathIsTypedIn) {
  const testing::TemporaryFolder folder;
  fs::create_directory(folder.path() / "Mazes");
  testing::writeFile(folder.path() / "Mazes" / "Tiny.mz",
                     testing::mazeFileText(testing::mazeFromRows({"1#1", "101", "101"})));
  // Differs from the name on disk in both separators and case, so opening it relies on the file
  // system ignoring case.
  const std::string typed = testing::utf8(folder.path()) + "/mazes\\TINY.MZ";
  PromptHistories histories;
  ScriptedConsole s(typed + "\n");
  // True here means the keys ran out: the maze opened and the game was waiting for a move.
  EXPECT_TRUE(s.run([&] { runCustomGame(s.console(), kVersionText, histories); }));
  const std::vector<std::string> frames = s.frames();
  ASSERT_GE(frames.size(), 2u);
  // The screen shows the name as typed, not Tiny.mz as stored.
  EXPECT_NE(frames[1].find("File Name: TINY.MZ"), std::string::npos);
}

}  // namespace
}  // namespace torvin

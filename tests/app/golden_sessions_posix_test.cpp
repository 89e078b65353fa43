// Whole sessions at 80 x 24, through a pipe and on a terminal, held byte for byte against what
// the program wrote when they were recorded: every screen family, the questions that scroll, the
// errors, a won and a quit game, and on the terminal a resize and a resume in each family.
//
// To record them again, after a change that is meant to change what a screen shows:
//   TORVIN_RECORD_SESSIONS=1 ./build/tests/torvin_tests --gtest_filter='GoldenSessionsTest.*'
// and read the difference (git diff --text) before it is committed. (POSIX only: the sessions
// save into a home folder of their own, and the save errors are the system's own words.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu.h"
#include "game/maze_game.h"
#include "maze/shortest_way.h"
#include "mazegen/maze_generator.h"
#include "support/scripted_console.h"
#include "support/temporary_folder.h"
#include "support/temporary_home.h"
#include "support/test_surroundings.h"
#include "terminal/console.h"
#include "text/rendition.h"

#ifndef TORVIN_SESSIONS_FOLDER
#error "the build names the folder of the recorded sessions"
#endif

// A namespace of the file's own: the tests of a folder may be compiled as one unit.
namespace torvin::golden_sessions {
namespace {

using testing::ScriptedTerminal;

constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kLeft = "\x1b[D";

// One thing that happens to the terminal: keys typed, a resize, or Ctrl+Z and back.
struct SessionStep {
  enum class Kind { Keys, Resize, Suspend } kind;
  std::string keys;
  TerminalSize size{};
};

SessionStep keys(std::string typed) {
  return {SessionStep::Kind::Keys, std::move(typed)};
}
// 39 x 19 is too small for every screen: the size notice, and after the resize back to 80 x 24
// the screen again.
SessionStep resize(int columns, int rows) {
  return {SessionStep::Kind::Resize, "", TerminalSize{columns, rows}};
}
SessionStep suspend() {
  return {SessionStep::Kind::Suspend, ""};
}
std::string repeated(std::string_view key, int count) {
  std::string all;
  for (int i = 0; i < count; ++i)
    all += key;
  return all;
}

// The arrow keys that walk level 1 of the tests' seed from its start to its exit.
std::string levelOneWinningKeys() {
  MazeGame game;
  game.loadMaze(levelName(1), generateMaze(1, testing::kTestSeed));
  const auto cells = shortestWayCells(game.rows, game.columns, game.grid, game.position, game.exit);
  std::string typed;
  for (std::size_t i = 1; cells && i < cells->size(); ++i) {
    const int step = (*cells)[i] - (*cells)[i - 1];
    typed += step == 1 ? kRight : step == -1 ? kLeft : step > 0 ? kDown : kUp;
  }
  return typed;
}

// Keys of the menus: from the main menu to a screen, and from the MZ Editor menu.
const std::string kToLevels = "\r\r";  // New Game, Built-in Game
const std::string kToCustomGame = std::string("\r") + kDown + "\r";
const std::string kToEditorMenu = std::string(kDown) + "\r";
const std::string kToLoadMaze = std::string(kDown) + "\r";
const std::string kThirdItem = std::string(kDown) + kDown + "\r";  // Go Back or Exit
const std::string kQuitGame = "\x1by";
// From the difficulty screen: level n shown, a step, and the quit question answered yes.
std::string showAndQuitLevel(int level) {
  return repeated(kRight, level - 1) + "\r" + kDown + kQuitGame;
}
// A 5 x 7 maze from the size screen; a cell toggled, a brush, the fast mode on and off, the
// quit question answered no, and then yes.
const std::string kChooseSize = std::string(kUp) + kUp + kRight + kUp + kUp + kUp + kUp + "\r";
const std::string kEditAndLeave =
    std::string(kDown) + kRight + " " + "e" + "r" + "\x1bn" + "r" + "\x1by";

struct Session {
  const char* name;  // of its recording, in the sessions folder
  bool terminal;     // a terminal of 80 x 24 rather than a pipe
  std::vector<SessionStep> steps;
  Rendition rendition = Rendition::Cp949;
};

std::vector<Session> sessions() {
  const std::string win = levelOneWinningKeys();
  const std::string firstHalf = win.substr(0, win.size() / 2 / 3 * 3);  // whole arrow keys
  const std::string secondHalf = win.substr(firstHalf.size());
  std::vector<Session> all{
      {"menus_pipe",
       false,
       {keys(std::string(kDown) + kDown + kUp + "\r" + kThirdItem + kToEditorMenu + kUp + kUp +
             "\r" + kToLevels + repeated(kRight, 5) + kLeft + "\x1b" + kThirdItem + kThirdItem)}},
      {"levels_pipe",
       false,
       {keys(kToLevels + "\r" + kDown + kRight + "\x1bn" + kLeft + kQuitGame + showAndQuitLevel(2) +
             showAndQuitLevel(3) + showAndQuitLevel(4) + showAndQuitLevel(5))}},
      {"win_pipe", false, {keys(kToLevels + "\r" + win + "\r" + kThirdItem)}},
      // A UTF-8 terminal that draws the box glyphs narrow: each is padded to two columns.
      {"game_and_editor_utf8_pipe",
       false,
       {keys(kToLevels + showAndQuitLevel(1) + "\x1b" + kThirdItem + kToEditorMenu + "\r" +
             kChooseSize + kEditAndLeave + "n" + kThirdItem + kThirdItem)},
       Rendition::Utf8Wide},
      {"custom_errors_pipe",
       false,
       {keys(kToCustomGame + "no such maze\n" + "~\n" + "~/map/broken\n" + "\n" + kThirdItem +
             kThirdItem)}},
      {"editor_pipe",
       false,
       {keys(kToEditorMenu + "\r" + kChooseSize + kEditAndLeave + "y" + "golden\n" +  // saved
             "\r" + kChooseSize + "\x1by" + "y" + "golden\n" + "n" +  // not replaced
             "y" + "broken/x\n" + "y" + "golden\n" + "y" +            // replaced
             kToLoadMaze + "~/map/golden\n" + kDown + " " + "\x1by" + "y" + "\n" + kThirdItem +
             kThirdItem)}},
      // The same on a terminal, with a resize and a resume in each screen family.
      {"menus_terminal",
       true,
       {keys(std::string(kDown) + kDown), suspend(), keys(std::string(kUp) + "\r"), resize(39, 19),
        resize(80, 24), keys(kThirdItem + kToLevels + kRight + kRight), suspend(), resize(39, 19),
        resize(80, 24), keys("\x1b" + kThirdItem + kThirdItem)}},
      {"game_terminal",
       true,
       {keys(kToLevels + repeated(kRight, 4) + "\r" + kDown), resize(39, 19), keys(kRight),
        resize(80, 24), keys("\x1b"), suspend(), keys("n" + std::string(kLeft) + kQuitGame),
        keys("\r" + firstHalf), suspend(), keys(secondHalf), resize(39, 19), resize(80, 24),
        suspend(), keys("\r" + kThirdItem)}},
      {"file_prompt_terminal",
       true,
       {keys(kToCustomGame + "no such"), suspend(), keys(" maze\r"), resize(39, 19), resize(80, 24),
        keys("~/map/bro"), resize(39, 19), keys("ken\r"), resize(80, 24),
        keys("\r" + kThirdItem + kThirdItem)}},
      {"editor_terminal",
       true,
       {keys(kToEditorMenu + "\r" + kUp + kUp), suspend(), keys(std::string(kRight) + kUp),
        resize(39, 19), resize(80, 24),
        keys(std::string(kUp) + kUp + kUp + "\r" + kDown + kRight + " " + kRight + "e"), suspend(),
        keys("r"), resize(39, 19), resize(80, 24), keys(std::string(kDown) + "r" + "\x1b"),
        suspend(), keys("n" + std::string(kLeft) + " "), keys("\x1by"), suspend(), keys("y"),
        resize(39, 19), resize(80, 24), keys("gol"), suspend(), keys("den\r"),
        // again: the replace question, an error and another name
        keys("\r" + kChooseSize + "\x1by" + "y" + "golden\r"), suspend(), keys("n"), resize(39, 19),
        resize(80, 24), keys("ybroken/x\r"), suspend(), keys("y"), keys("golden\r"), resize(39, 19),
        resize(80, 24), keys("y"), keys(kToLoadMaze + "~/map/golden\r" + kDown + " "), suspend(),
        keys("\x1by"), resize(39, 19), resize(80, 24), keys("y\r" + kThirdItem + kThirdItem)}},
  };
  return all;
}

// Runs the program's menus on the session, in a home folder of its own whose save folder holds a
// file that is no maze; everything written comes back.
std::string played(const Session& session) {
  testing::TemporaryHome home;
  const std::filesystem::path saves = home.path() / "map";
  std::filesystem::create_directory(saves);
  testing::writeFile(saves / "broken", "3 3\n000\n");
  ScriptedTerminal terminal("", session.terminal);
  for (const SessionStep& step : session.steps) {
    switch (step.kind) {
      case SessionStep::Kind::Keys:
        terminal.type(step.keys);
        break;
      case SessionStep::Kind::Resize:
        terminal.resize(step.size);
        break;
      case SessionStep::Kind::Suspend:
        terminal.requestSuspend();
        break;
    }
  }
  {
    Console console(terminal.device(), session.rendition);
    const Surroundings surroundings = testing::testSurroundings(testing::utf8(saves) + "/");
    try {
      runMainMenuUntilExit(console, surroundings);
    } catch (const SessionEnded&) {
      // the keys ran out: what the console holds is written as it closes
    }
  }
  return terminal.shown();
}

std::filesystem::path recordingOf(const Session& session) {
  return std::filesystem::path(TORVIN_SESSIONS_FOLDER) / (std::string(session.name) + ".out");
}

// Where two outputs part, with the bytes around it made readable.
std::string firstDifference(const std::string& recorded, const std::string& now) {
  std::size_t at = 0;
  while (at < recorded.size() && at < now.size() && recorded[at] == now[at])
    ++at;
  auto around = [at](const std::string& text) {
    std::string shown;
    const std::size_t from = at < 60 ? 0 : at - 60;
    for (std::size_t i = from; i < text.size() && i < at + 60; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte == '\x1b') {
        shown += "\\e";
      } else if (byte == '\n') {
        shown += "\\n";
      } else if (byte == '\r') {
        shown += "\\r";
      } else {
        shown += static_cast<char>(byte);
      }
    }
    return shown;
  };
  const std::size_t frame = testing::framesOf(recorded.substr(0, at)).size();
  return "first difference at byte " + std::to_string(at) + " (screen " + std::to_string(frame) +
         ")\n recorded: " + around(recorded) + "\n now:      " + around(now);
}

TEST(GoldenSessionsTest, EverySessionWritesTheBytesRecorded) {
  const bool recording = std::getenv("TORVIN_RECORD_SESSIONS") != nullptr;
  for (const Session& session : sessions()) {
    const std::string now = played(session);
    ASSERT_FALSE(now.empty()) << session.name;
    if (recording) {
      testing::writeFile(recordingOf(session), now);
      continue;
    }
    const std::string recorded = testing::fileText(recordingOf(session));
    ASSERT_FALSE(recorded.empty()) << session.name << ": no recording at " << recordingOf(session);
    EXPECT_TRUE(now == recorded) << session.name << ": " << firstDifference(recorded, now);
  }
}

}  // namespace
}  // namespace torvin::golden_sessions

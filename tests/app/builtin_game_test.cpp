// The Built-in Game: Enter on a level starts a generated maze; a win leads to the main
// menu, a quit back to the difficulty screen.
#include <gtest/gtest.h>

#include <queue>

#include "app/builtin_game.h"
#include "app/menu.h"
#include "app/program.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/test_surroundings.h"

namespace torvin {
namespace {

using testing::columnOf;
using testing::cp949;
using testing::screenLines;
using testing::ScriptedConsole;

constexpr int kWindow = 19;
constexpr int kFirstCellColumn = 5;  // three spaces and the left frame

// The maze as the game screen shows it, cell by cell: 'W' wall, 'P' player, ' ' open.
std::vector<std::string> windowCells(const std::string& frame) {
  auto lines = screenLines(frame);
  std::vector<std::string> cells;
  for (int row = 0; row < kWindow; ++row) {
    const std::string& line = lines.at(4 + row);
    std::string rowCells;
    for (int col = 0; col < kWindow; ++col) {
      std::string cell = line.substr(kFirstCellColumn + 2 * col, 2);
      rowCells += cell == cp949("■") ? 'W' : cell == cp949("♂") ? 'P' : ' ';
    }
    cells.push_back(rowCells);
  }
  return cells;
}

// Arrow keys along the shortest path from the player to the one other open cell on
// the maze's border (the maze lies in the window with blank cells around it).
std::string keysToExit(const std::vector<std::string>& cells) {
  int top = kWindow, bottom = -1, left = kWindow, right = -1, start = -1;
  for (int r = 0; r < kWindow; ++r) {
    for (int c = 0; c < kWindow; ++c) {
      if (cells[r][c] == ' ') continue;
      top = std::min(top, r), bottom = std::max(bottom, r);
      left = std::min(left, c), right = std::max(right, c);
      if (cells[r][c] == 'P') start = r * kWindow + c;
    }
  }
  auto inMaze = [&](int r, int c) { return r >= top && r <= bottom && c >= left && c <= right; };
  auto onBorder = [&](int r, int c) { return r == top || r == bottom || c == left || c == right; };
  const struct {
    int dr, dc;
    const char* key;
  } steps[] = {{-1, 0, "\x1b[A"}, {1, 0, "\x1b[B"}, {0, -1, "\x1b[D"}, {0, 1, "\x1b[C"}};
  std::vector<int> from(kWindow * kWindow, -1);
  std::vector<std::string> via(kWindow * kWindow);
  std::queue<int> queue;
  queue.push(start);
  from[start] = start;
  while (!queue.empty()) {
    int at = queue.front();
    queue.pop();
    int r = at / kWindow, c = at % kWindow;
    if (at != start && onBorder(r, c)) {
      std::string keys;
      for (; at != start; at = from[at])
        keys = via[at] + keys;
      return keys;
    }
    for (const auto& step : steps) {
      int nr = r + step.dr, nc = c + step.dc, next = nr * kWindow + nc;
      if (!inMaze(nr, nc) || cells[nr][nc] == 'W' || from[next] >= 0) continue;
      from[next] = at;
      via[next] = step.key;
      queue.push(next);
    }
  }
  return "";
}

constexpr std::uint64_t kSeed = testing::kTestSeed;
const std::string kToLevelOne = "\r\r\r";  // New Game, Built-in Game, level １

// Every built-in game of a test's surroundings has the same seed.
class BuiltInGameTest : public ::testing::Test {
 protected:
  // The program from its start, fed keys; its frames and whether it ran out of keys.
  std::vector<std::string> runProgram(const std::string& keys) {
    ScriptedConsole s(keys);
    s.run([&] { runMainMenuUntilExit(s.console(), testing::testSurroundings()); });
    return s.frames();
  }

  // The arrows that walk level 1 of the fixed seed from its start to its exit.
  std::string pathToExit() {
    ScriptedConsole s("");
    s.run([&] { playBuiltInLevel(s.console(), 1, kSeed); });
    return keysToExit(windowCells(s.frames().at(0)));
  }
};

TEST_F(BuiltInGameTest, EnterOnALevelStartsItsGame) {
  auto lines = screenLines(runProgram(kToLevelOne).back());
  EXPECT_EQ(columnOf(lines[6], "File Name: Level 1"), 47);
  EXPECT_EQ(columnOf(lines[8], "Maze Size: 15 by 15"), 47);
}

TEST_F(BuiltInGameTest, QuitReturnsToTheDifficultyScreenOnLevelOne) {
  auto lines = screenLines(runProgram(kToLevelOne + "\x1b"
                                                    "y")
                               .back());
  EXPECT_EQ(columnOf(lines[7], "ＤＩＦＦＩＣＵＬＴＹ"), 30);
  EXPECT_EQ(columnOf(lines[17], "│１│"), 21);
}

TEST_F(BuiltInGameTest, AWinLeadsToTheMainMenu) {
  std::string path = pathToExit();
  ASSERT_FALSE(path.empty());
  auto frames = runProgram(kToLevelOne + path + "x\r");
  ASSERT_GE(frames.size(), 2u);
  // The way walked is a shortest one: three bytes an arrow key. The time depends on
  // the real clock.
  const std::string moves = std::to_string(path.size() / 3);
  EXPECT_NE(frames[frames.size() - 2].find("  Congratulation! You find exit!\n  Moves " + moves +
                                           ", shortest way " + moves + ", time "),
            std::string::npos);
  auto lines = screenLines(frames.back());
  EXPECT_EQ(columnOf(lines[7], "ＴＯＲＶＩＮ"), 34);
  EXPECT_EQ(columnOf(lines[13], "┌"), 30);
}

// The program's own surroundings, unlike a test's, give each game a maze of its own.
TEST(SystemSurroundingsTest, EveryBuiltInGameGetsAFreshSeed) {
  const Surroundings surroundings = systemSurroundings();
  EXPECT_NE(surroundings.levelSeed(), surroundings.levelSeed());
}

}  // namespace
}  // namespace torvin

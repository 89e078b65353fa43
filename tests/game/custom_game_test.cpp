// The Custom Game from the file prompt to a win or a quit, driven by key strings.
#include "game/custom_game.h"
#include "app/version.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "game/game_fixtures.h"
#include "game/maze_game.h"
#include "game/play_game.h"
#include "screens/prompt_histories.h"
#include "support/scripted_console.h"
#include "support/temporary_folder.h"
#include "text/glyphs.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedConsole;

constexpr const char* kDownKey = "\x1b[B";
constexpr const char* kRightKey = "\x1b[C";

// 3 x 3: start at the top, exit straight below it, two steps down.
const std::vector<std::string> kTinyRows = {"1#1", "101", "101"};
const std::string kWinKeys = std::string(kDownKey) + kDownKey;

std::string lineOf(const std::string& frame, int number) {
  std::size_t start = 0;
  for (int i = 1; i < number; ++i)
    start = frame.find('\n', start) + 1;
  return frame.substr(start, frame.find('\n', start) - start);
}

class CustomGameTest : public ::testing::Test {
 protected:
  // The path of a new file in the test's folder, as typed at the file prompt.
  std::string file(const std::string& name, const std::string& text) {
    testing::writeFile(folder_ / name, text);
    return testing::utf8(folder_ / name);
  }
  std::string tinyMaze() {
    return file("tiny.mz", testing::mazeFileText(testing::mazeFromRows(kTinyRows)));
  }

  // Runs the flow on the keys; returns whether it ran out of keys.
  bool play(ScriptedConsole& s) {
    return s.run([&] { done_ = runCustomGame(s.console(), kVersionText, histories_); });
  }

  testing::TemporaryFolder temporary_{"torvin-game"};
  const fs::path folder_ = temporary_.path();
  std::optional<Done> done_;  // nothing while the flow has not answered
  PromptHistories histories_;
};

TEST_F(CustomGameTest, EmptyPathGoesBackWithoutLoading) {
  ScriptedConsole s("\n");
  EXPECT_FALSE(play(s));
  EXPECT_EQ(done_, Done::ShowYourMenuAgain);
  EXPECT_EQ(s.frames().size(), 1u);
}

TEST_F(CustomGameTest, WrongPathsShowTheErrorUntilAPathOpens) {
  std::string missing = testing::utf8(folder_ / "missing.mz");
  ScriptedConsole s(missing + "\n" + missing + "\n" + tinyMaze() + "\n" + kWinKeys + "\r");
  EXPECT_FALSE(play(s));
  EXPECT_EQ(done_, Done::UnwindToMainMenu);
  std::vector<std::string> frames = s.frames();
  ASSERT_GE(frames.size(), 4u);
  EXPECT_EQ(lineOf(frames[0], 4), "");
  EXPECT_EQ(lineOf(frames[1], 4), "  Error! File not found!");
  EXPECT_EQ(lineOf(frames[2], 4), "  Error! File not found!");
  EXPECT_NE(frames[3].find("File Name: tiny.mz"), std::string::npos);
}

struct RefusedFile {
  std::string text;
  const char* errorLine;
};

class RefusedFileTest : public CustomGameTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, ShowsWhyAndAsksAgain) {
  std::string path = file("bad.mz", GetParam().text);
  ScriptedConsole s(path + "\n\n");
  EXPECT_FALSE(play(s));
  EXPECT_EQ(done_, Done::ShowYourMenuAgain);
  std::vector<std::string> frames = s.frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(lineOf(frames[1], 4), GetParam().errorLine);
  EXPECT_EQ(lineOf(frames[1], 7), lineOf(frames[0], 7));  // the rest of the prompt stays put
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedFile{testing::mazeFileText(testing::mazeFromRows({"1#1", "101", "111"})),
                    "  Error! The maze has no start or no exit!"},
        RefusedFile{testing::mazeFileText(testing::mazeFromRows({"101", "101", "111"})),
                    "  Error! The maze has no start or no exit!"},
        RefusedFile{"hello", "  Error! Not a maze file (incomplete header)!"}));

TEST_F(CustomGameTest, QuitQuestionWaitsForAnAnswer) {
  ScriptedConsole s(tinyMaze() + "\n" + kDownKey + "\x1b" + "x\r" + "n" + "\x1b" + "Y");
  EXPECT_FALSE(play(s));
  EXPECT_EQ(done_, Done::ShowYourMenuAgain);
  std::vector<std::string> frames = s.frames();
  // Prompt, first screen, after the step, the question, after n, the question again.
  ASSERT_EQ(frames.size(), 6u);
  const std::string question = "  Quit to Menu? (y/n) ";
  EXPECT_EQ(frames[3], frames[2] + question);  // x and Enter redraw nothing
  EXPECT_EQ(frames[4], frames[2]);             // n: the same game, no question
  EXPECT_EQ(frames[5], frames[2] + question);
  EXPECT_EQ(s.output().find("Congratulation"), std::string::npos);
}

TEST_F(CustomGameTest, WinShowsTheCongratulationAndWaitsForEnter) {
  ScriptedConsole s(tinyMaze() + "\n" + kRightKey + kWinKeys + "ab " + kDownKey + "\r" + "left");
  EXPECT_FALSE(play(s));  // Enter ended the flow before the keys ran out
  EXPECT_EQ(done_, Done::UnwindToMainMenu);
  std::vector<std::string> frames = s.frames();
  ASSERT_EQ(frames.size(), 5u);  // prompt, first screen, refused step, two steps
  const std::string& last = frames.back();
  const std::string tail = renderText("──┘  Congratulation! You find exit!\n  ", Rendition::Cp949);
  const std::size_t at = last.rfind(tail);
  ASSERT_NE(at, std::string::npos);
  // The figures of the game follow on the last line; the time depends on the real clock.
  EXPECT_EQ(last.substr(at + tail.size(), 30), "Moves 2, shortest way 2, time ");
  EXPECT_NE(last.find("Location: X= 1, Y= 2"), std::string::npos);
  EXPECT_NE(last.find("Total Moves: 2\n"), std::string::npos);
}

// Keys as a player types them: each run of keys with the moment it is typed.
struct Typed {
  std::string keys;
  std::chrono::milliseconds at;
};

// A clock that reads the moment at which the last key taken was typed, so that the
// game sees time pass key by key.
class TypingClock {
 public:
  explicit TypingClock(const std::vector<Typed>& typing) : typing_(typing) {}

  std::string keys() const {
    std::string all;
    for (const Typed& t : typing_)
      all += t.keys;
    return all;
  }
  std::chrono::milliseconds timeAt(std::size_t bytesRead) const {
    std::chrono::milliseconds time{0};
    std::size_t start = 0;
    for (const Typed& t : typing_) {
      if (bytesRead > start) time = t.at;
      start += t.keys.size();
    }
    return time;
  }

 private:
  std::vector<Typed> typing_;
};

struct WinLine {
  const char* name;
  std::vector<Typed> typing;
  const char* line;
};

// 5 x 5: from the start on the left of row 1, the shortest way to the exit on the
// right of row 3 is Right, Right, Right, Down, Down, Right.
const std::vector<std::string> kWindingRows = {"11111", "#0001", "11101", "10000", "11111"};
const std::string kUpArrow = "\x1b[A";
const std::string kLeftArrow = "\x1b[D";
const std::string kRightArrow = kRightKey;
const std::string kDownArrow = kDownKey;
const std::string kShortest =
    kRightArrow + kRightArrow + kRightArrow + kDownArrow + kDownArrow + kRightArrow;
const std::string kAfterFirst = kRightArrow + kRightArrow + kDownArrow + kDownArrow + kRightArrow;
// The Escape takes the next byte with it (it waits to see whether a sequence
// follows), so that byte is typed with it; x is no answer and is ignored.
const std::string kEscapeAndX = "\x1bx";

using std::chrono::milliseconds;

class WinLineTest : public ::testing::TestWithParam<WinLine> {};

TEST_P(WinLineTest, FollowsTheCongratulationOnTheLastLine) {
  const WinLine& c = GetParam();
  TypingClock typing(c.typing);
  ScriptedConsole s(typing.keys());
  MazeGame game;
  ASSERT_TRUE(game.loadMaze("winding.mz", testing::mazeFromRows(kWindingRows)));
  const ActiveTimeSource clock = [&] { return typing.timeAt(s.bytesRead()); };
  GameEnd end = GameEnd::Quit;
  EXPECT_FALSE(s.run([&] { end = playGame(s.console(), game, clock); })) << c.name;
  EXPECT_EQ(end, GameEnd::Won) << c.name;
  const std::string tail =
      renderText("┘  Congratulation! You find exit!\n  ", Rendition::Cp949) + c.line;
  const std::string last = s.frames().back();
  ASSERT_GE(last.size(), tail.size()) << c.name;
  EXPECT_EQ(last.substr(last.size() - tail.size()), tail) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Games, WinLineTest,
    ::testing::Values(
        WinLine{"ShortestWay",
                {{kRightArrow, milliseconds(3000)}, {kAfterFirst, milliseconds(10999)}, {"\r", {}}},
                "Moves 6, shortest way 6, time 0:07"},
        WinLine{"Detour",
                {{kRightArrow + kLeftArrow, milliseconds(3000)},
                 {kShortest, milliseconds(50000)},
                 {"\r", milliseconds(60000)}},
                "Moves 8, shortest way 6, time 0:47"},
        WinLine{"RefusedStepsStartNoTime",
                {{kUpArrow + kLeftArrow, milliseconds(2000)},
                 {kRightArrow, milliseconds(10000)},
                 {kAfterFirst, milliseconds(25000)},
                 {"\r", milliseconds(99000)}},
                "Moves 6, shortest way 6, time 0:15"},
        WinLine{"QuitQuestionDoesNotCount",
                {{kRightArrow, milliseconds(10000)},
                 {kEscapeAndX, milliseconds(20000)},
                 {"n", milliseconds(80000)},
                 {kAfterFirst, milliseconds(100000)},
                 {"\r", milliseconds(101000)}},
                "Moves 6, shortest way 6, time 0:30"},
        WinLine{"QuitQuestionBeforeTheFirstMove",
                {{kEscapeAndX, milliseconds(5000)},
                 {"N", milliseconds(40000)},
                 {kRightArrow, milliseconds(50000)},
                 {kAfterFirst, milliseconds(52000)},
                 {"\r", milliseconds(53000)}},
                "Moves 6, shortest way 6, time 0:02"},
        WinLine{
            "JustUnderAnHour",
            {{kRightArrow, milliseconds(1000)}, {kAfterFirst, milliseconds(3600999)}, {"\r", {}}},
            "Moves 6, shortest way 6, time 59:59"},
        WinLine{"AnHourAndMore",
                {{kRightArrow, {}}, {kAfterFirst, milliseconds(3723000)}, {"\r", {}}},
                "Moves 6, shortest way 6, time 1:02:03"},
        WinLine{"ManyHours",
                {{kRightArrow, {}}, {kAfterFirst, milliseconds(36000000)}, {"\r", {}}},
                "Moves 6, shortest way 6, time 10:00:00"}),
    [](const ::testing::TestParamInfo<WinLine>& tested) { return std::string(tested.param.name); });

TEST_F(CustomGameTest, EndOfInputDuringPlayEndsTheSession) {
  ScriptedConsole s(tinyMaze() + "\n" + kDownKey);
  EXPECT_TRUE(play(s));
  EXPECT_EQ(done_, std::nullopt);  // the flow never answered
}

}  // namespace
}  // namespace torvin

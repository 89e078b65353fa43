// The menu screens as exact code page 949 bytes, and their line and column plans.
#include <gtest/gtest.h>

#include "app/menu.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

using testing::columnOf;
using testing::cp949;
using testing::screenLines;
using testing::ScriptedConsole;

std::string drawn(void (Menu::*draw)(), int cursor) {
  ScriptedConsole s("");
  Menu menu(s.console());
  menu.cursor = cursor;
  (menu.*draw)();
  return s.frames().at(0);
}

TEST(MenuScreensTest, MainMenuWithNewGameHighlightedByteForByte) {
  std::string expected = cp949(
      "\n  Ver 1.10b\n\n\n\n\n"
      "                                  ＴＯＲＶＩＮ\n\n\n\n\n\n"
      "                              ┌────────┐\n"
      "                              │    New Game    │\n"
      "                              └────────┘\n\n"
      "                              \n"
      "                                    MZ Editor     \n"
      "                              \n\n"
      "                              \n"
      "                                      Exit        \n"
      "                              \n  ");
  EXPECT_EQ(drawn(&Menu::drawMainMenu, 0), expected);
}

struct MenuPlan {
  const char* name;
  void (Menu::*draw)();
  const char* title;
  int titleColumn;
  int boxColumn;
  const char* labels[3];
  int labelColumns[3];
};

const MenuPlan kPlans[] = {
    {"main",
     &Menu::drawMainMenu,
     "ＴＯＲＶＩＮ",
     34,
     30,
     {"New Game", "MZ Editor", "Exit"},
     {36, 36, 38}},
    {"new game",
     &Menu::drawNewGameMenu,
     "ＮＥＷ  ＧＡＭＥ",
     32,
     28,
     {"Built-in Game", "Custom Game", "Go Back"},
     {34, 35, 37}},
    {"editor",
     &Menu::drawEditorMenu,
     "ＭＺ  ＥＤＩＴＯＲ",
     32,
     30,
     {"New Maze", "Load Maze", "Go Back"},
     {36, 36, 37}},
};

TEST(MenuScreensTest, LabelsStayPutWhileTheBoxMoves) {
  for (const MenuPlan& plan : kPlans) {
    for (int cursor = 0; cursor < 3; ++cursor) {
      auto lines = screenLines(drawn(plan.draw, cursor));
      SCOPED_TRACE(std::string(plan.name) + " cursor " + std::to_string(cursor));
      ASSERT_EQ(lines.size(), 25u);  // 24 lines, index 0 unused
      EXPECT_EQ(lines[2], "  Ver 1.10b");
      EXPECT_EQ(columnOf(lines[7], plan.title), plan.titleColumn);
      for (int item = 0; item < 3; ++item) {
        int labelLine = 14 + 4 * item;
        EXPECT_EQ(columnOf(lines[labelLine], plan.labels[item]), plan.labelColumns[item]);
        bool boxed = item == cursor;
        EXPECT_EQ(columnOf(lines[labelLine - 1], "┌"), boxed ? plan.boxColumn : -1);
        EXPECT_EQ(columnOf(lines[labelLine], "│"), boxed ? plan.boxColumn : -1);
        EXPECT_EQ(columnOf(lines[labelLine + 1], "└"), boxed ? plan.boxColumn : -1);
        // Boxed or plain, every item line has the same width.
        EXPECT_EQ(lines[labelLine].size(), lines[14 + 4 * cursor].size());
      }
      EXPECT_EQ(lines[24], "  ");
    }
  }
}

TEST(MenuScreensTest, DifficultyScreenPutsTheBoxAroundTheLevel) {
  for (int cursor = 0; cursor < 5; ++cursor) {
    auto lines = screenLines(drawn(&Menu::drawDifficulty, cursor));
    SCOPED_TRACE(cursor);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(columnOf(lines[7], "ＤＩＦＦＩＣＵＬＴＹ"), 30);
    EXPECT_EQ(columnOf(lines[16], "┌─┐"), 21 + 8 * cursor);
    EXPECT_EQ(columnOf(lines[18], "└─┘"), 21 + 8 * cursor);
    const char* digits[] = {"１", "２", "３", "４", "５"};
    for (int level = 0; level < 5; ++level) {
      EXPECT_EQ(columnOf(lines[17], digits[level]), 23 + 8 * level);
    }
    EXPECT_EQ(columnOf(lines[17], "│"), 21 + 8 * cursor);
    EXPECT_EQ(lines[17].size(), 21u + 38u);
    EXPECT_EQ(lines[24], "  ");
  }
}

}  // namespace
}  // namespace torvin

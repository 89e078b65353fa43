// The menu screens as exact code page 949 bytes, and their line and column plans.
#include <gtest/gtest.h>

#include "app/menu.h"
#include "app/version.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

using testing::columnOf;
using testing::cp949;
using testing::screenLines;
using testing::ScriptedConsole;

// Menu screens are drawn into a scripted console without keys and checked in two ways: whole
// frames byte for byte, and single lines by the column where a text starts. The cursor is set by
// hand before the draw, because the draw places the box by it, and the first frame is the result.
// The exact screens are written in UTF-8 and converted to code page 949 just before the
// comparison. There a frame glyph takes two bytes as well as two columns, so line sizes can be
// checked as widths.
std::string drawn(void (Menu::*draw)(), int cursor) {
  ScriptedConsole s("");
  Menu menu(s.console());
  menu.cursor = cursor;
  (menu.*draw)();
  return s.frames().at(0);
}

// The three lines of a menu item: box top or indentation, label line, box bottom or
// indentation, then the gap to the next item.
std::string item(const char* indent, const char* top, const char* label, const char* bottom,
                 const char* after) {
  // The label brings its own line break, while top and bottom don't. A plain item passes both as
  // empty text, which leaves lines of bare indentation above and below its label, so it is as tall
  // as a boxed one and the items under it don't shift.
  return std::string(indent) + top + "\n" + indent + label + indent + bottom + after;
}

struct ExactScreen {
  const char* name;
  void (Menu::*draw)();
  int cursor;
  std::string utf8;
};

const std::string kHead = "\n  " + std::string(kVersionText) + "\n\n\n\n\n";
const char* k30 = "                              ";
const char* k28 = "                            ";

const ExactScreen kExactScreens[] = {
    {"main, New Game", &Menu::drawMainMenu, 0,
     kHead + "                                  ＴＯＲＶＩＮ\n\n\n\n\n\n" +
         item(k30, "┌────────┐", "│    New Game    │\n", "└────────┘", "\n\n") +
         item(k30, "", "      MZ Editor     \n", "", "\n\n") +
         item(k30, "", "        Exit        \n", "", "\n  ")},
    {"main, MZ Editor", &Menu::drawMainMenu, 1,
     kHead + "                                  ＴＯＲＶＩＮ\n\n\n\n\n\n" +
         item(k30, "", "      New Game      \n", "", "\n\n") +
         item(k30, "┌────────┐", "│    MZ Editor   │\n", "└────────┘", "\n\n") +
         item(k30, "", "        Exit        \n", "", "\n  ")},
    {"main, Exit", &Menu::drawMainMenu, 2,
     kHead + "                                  ＴＯＲＶＩＮ\n\n\n\n\n\n" +
         item(k30, "", "      New Game      \n", "", "\n\n") +
         item(k30, "", "      MZ Editor     \n", "", "\n\n") +
         item(k30, "┌────────┐", "│      Exit      │\n", "└────────┘", "\n  ")},
    {"new game", &Menu::drawNewGameMenu, 0,
     kHead + "                                ＮＥＷ  ＧＡＭＥ\n\n\n\n\n\n" +
         item(k28, "┌──────────┐", "│    Built-in Game   │\n", "└──────────┘", "\n\n") +
         item(k28, "", "       Custom Game      \n", "", "\n\n") +
         item(k28, "", "         Go Back        \n", "", "\n  ")},
    {"editor", &Menu::drawEditorMenu, 0,
     kHead + "                                ＭＺ  ＥＤＩＴＯＲ\n\n\n\n\n\n" +
         item(k30, "┌────────┐", "│    New Maze    │\n", "└────────┘", "\n\n") +
         item(k30, "", "      Load Maze     \n", "", "\n\n") +
         item(k30, "", "       Go Back      \n", "", "\n  ")},
    {"difficulty", &Menu::drawDifficulty, 0,
     kHead + "                              ＤＩＦＦＩＣＵＬＴＹ\n\n\n\n\n\n\n\n\n" +
         "                     ┌─┐\n" +
         "                     │１│    ２      ３      ４      ５  \n" +
         "                     └─┘\n\n\n\n\n\n  "},
};

TEST(MenuScreensTest, ExactCodePage949Bytes) {
  // The name is printed on a failure because the compared bytes are hard to tell apart by eye.
  for (const ExactScreen& screen : kExactScreens) {
    EXPECT_EQ(drawn(screen.draw, screen.cursor), cp949(screen.utf8)) << screen.name;
  }
}

// Columns count from 0. A label's column holds for the boxed and the plain form: "New Game" starts
// at 30 + 2 for the frame + 4 spaces = 36, and plain at 30 + 6 = 36.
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
    // The exact screens show the New Game and editor menus with the cursor on 0 only; this loop
    // covers the other positions too.
    for (int cursor = 0; cursor < 3; ++cursor) {
      auto lines = screenLines(drawn(plan.draw, cursor));
      SCOPED_TRACE(std::string(plan.name) + " cursor " + std::to_string(cursor));
      // An assertion that stops the test, since the checks below index lines up to 24.
      ASSERT_EQ(lines.size(), 25u);  // 24 lines, index 0 unused
      EXPECT_EQ(lines[2], "  " + std::string(kVersionText));
      EXPECT_EQ(columnOf(lines[7], plan.title), plan.titleColumn);
      for (int item = 0; item < 3; ++item) {
        // Label lines are 14, 18 and 22; the box's top and bottom are one line above and below.
        int labelLine = 14 + 4 * item;
        EXPECT_EQ(columnOf(lines[labelLine], plan.labels[item]), plan.labelColumns[item]);
        bool boxed = item == cursor;
        // columnOf gives -1 for text that isn't on the line, so a plain item must show no frame
        // piece at all.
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
    // A level takes 8 columns, a two-column digit and six of frame or space, so level 3 (cursor 2)
    // has its box at 21 + 16 = 37.
    EXPECT_EQ(columnOf(lines[16], "┌─┐"), 21 + 8 * cursor);
    EXPECT_EQ(columnOf(lines[18], "└─┘"), 21 + 8 * cursor);
    const char* digits[] = {"１", "２", "３", "４", "５"};
    for (int level = 0; level < 5; ++level) {
      // The digits keep their places whatever the cursor: 21 plus the two columns of a left frame
      // is 23 for level 1.
      EXPECT_EQ(columnOf(lines[17], digits[level]), 23 + 8 * level);
    }
    EXPECT_EQ(columnOf(lines[17], "│"), 21 + 8 * cursor);
    // The 38 are five digits of 2 columns, four gaps of 6 and 2 at either end. The frame pieces
    // replace spaces, so the width is the same for each cursor.
    EXPECT_EQ(lines[17].size(), 21u + 38u);
    EXPECT_EQ(lines[24], "  ");
  }
}

}  // namespace
}  // namespace torvin

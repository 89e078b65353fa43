// The menu screens: main menu, New Game menu, MZ Editor menu and the difficulty screen.
#include <array>

#include "app/menu.h"
#include "screens/prompts.h"
#include "terminal/console.h"

namespace torvin {
namespace {

// Draws four full-page menu screens from a Menu record. The three vertical menus share
// drawVerticalMenu and differ only in their constant layout, while the difficulty screen places
// its own frame around a row of digits. Each draw clears the screen, sets itemCount for that page
// and shows the highlight from cursor. Nothing here reads keys or changes cursor, so the menu
// loops draw once before reading keys and again after each navigate that does not leave the menu.
struct ItemLines {
  const char* boxed;  // highlighted: the label between two bars
  const char* plain;  // the same width, spaces for the bars
};

struct VerticalMenuLayout {
  int titleIndent;  // in pairs of spaces
  const char* title;
  int boxIndent;
  const char* boxTop;
  const char* boxBottom;
  // The order is a contract with runThreeItemMenu: index 0 and 1 run its two actions, index 2
  // leaves the menu.
  std::array<ItemLines, 3> items;
};

// A label never moves when the highlight does: only its frame comes and goes.
void drawVerticalMenu(Menu& menu, const VerticalMenuLayout& layout) {
  Console& console = menu.console;
  console.clearScreen();
  menu.itemCount = 3;
  console.print("\n  ");
  console.print(menu.version);
  printRepeated(console, "\n", 5);
  printRepeated(console, "  ", layout.titleIndent);
  console.print(layout.title);
  printRepeated(console, "\n", 5);
  for (int i = 0; i < 3; ++i) {
    bool highlighted = menu.cursor == i;
    printRepeated(console, "  ", layout.boxIndent);
    if (highlighted) console.print(layout.boxTop);
    // Without the highlight the frame rows are still printed, blank, so an item takes three rows
    // either way and the items below stay in place.
    console.print("\n");
    printRepeated(console, "  ", layout.boxIndent);
    console.print(highlighted ? layout.items[i].boxed : layout.items[i].plain);
    printRepeated(console, "  ", layout.boxIndent);
    if (highlighted) console.print(layout.boxBottom);
    console.print(i < 2 ? "\n\n" : "\n  ");
  }
}

// The widths agree only if a box glyph fills two columns: the top is 10 glyphs, 20 columns, and a
// boxed label is 2 + 16 + 2. With 15 pairs of indent the box covers columns 30 to 49, centred on
// 80.
const VerticalMenuLayout kMainMenu{17,
                                   "ＴＯＲＶＩＮ\n",
                                   15,
                                   "┌────────┐",
                                   "└────────┘",
                                   {{{"│    New Game    │\n", "      New Game      \n"},
                                     {"│    MZ Editor   │\n", "      MZ Editor     \n"},
                                     {"│      Exit      │\n", "        Exit        \n"}}}};

const VerticalMenuLayout kNewGameMenu{
    16,
    "ＮＥＷ  ＧＡＭＥ\n",
    14,
    "┌──────────┐",
    "└──────────┘",
    {{{"│    Built-in Game   │\n", "      Built-in Game     \n"},
      {"│     Custom Game    │\n", "       Custom Game      \n"},
      {"│       Go Back      │\n", "         Go Back        \n"}}}};

const VerticalMenuLayout kEditorMenu{16,
                                     "ＭＺ  ＥＤＩＴＯＲ\n",
                                     15,
                                     "┌────────┐",
                                     "└────────┘",
                                     {{{"│    New Maze    │\n", "      New Maze      \n"},
                                       {"│    Load Maze   │\n", "      Load Maze     \n"},
                                       {"│     Go Back    │\n", "       Go Back      \n"}}}};

// The five levels, with bars around the highlighted digit.
const std::array<const char*, 5> kLevelLines{
    "│１│    ２      ３      ４      ５  \n", "  １    │２│    ３      ４      ５  \n",
    "  １      ２    │３│    ４      ５  \n", "  １      ２      ３    │４│    ５  \n",
    "  １      ２      ３      ４    │５│\n",
};

}  // namespace

void Menu::drawMainMenu() {
  drawVerticalMenu(*this, kMainMenu);
}
void Menu::drawNewGameMenu() {
  drawVerticalMenu(*this, kNewGameMenu);
}
void Menu::drawEditorMenu() {
  drawVerticalMenu(*this, kEditorMenu);
}

void Menu::drawDifficulty() {
  console.clearScreen();
  itemCount = 5;
  console.print("\n  ");
  console.print(version);
  printRepeated(console, "\n", 5);
  printRepeated(console, "  ", 15);
  console.print("ＤＩＦＦＩＣＵＬＴＹ\n");
  printRepeated(console, "\n", 8);
  // Levels stand 8 columns apart, so the frame moves 8 per step: cursor 2 indents 8 * 2 + 21 = 37,
  // right above the bar before ３.
  printRepeated(console, " ", 8 * cursor + 21);
  console.print("┌─┐\n");
  printRepeated(console, " ", 21);
  // Indexed without a check, so cursor must be 0 to 4 here.
  console.print(kLevelLines[cursor]);
  printRepeated(console, " ", 8 * cursor + 21);
  console.print("└─┘\n");
  printRepeated(console, "\n", 5);
  console.print("  ");
}

}  // namespace torvin

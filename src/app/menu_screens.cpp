// The menu screens: main menu, New Game menu, MZ Editor menu and the difficulty screen.
#include <array>

#include "app/menu.h"
#include "screens/frame.h"
#include "terminal/console.h"

namespace torvin {
namespace {

// Lays out the four menu screens as text in a Frame, drawing from a Menu's version and cursor and
// storing its item count back. The three vertical menus share one writer and differ only in a
// constant layout table; the difficulty row has its own writer. The menu loops pass the write
// methods on for showing, while the draw methods build and show a single frame. A write has to
// come before key navigation, which cannot move the highlight while the item count is 0.
struct ItemLines {
  const char* boxed;  // highlighted: the label between two bars
  const char* plain;  // the same width, spaces for the bars
};

struct VerticalMenuLayout {
  // 17 here means 34 columns, so the main menu's title, 12 columns wide, is centred on column 40,
  // as is its 20-column box at indent 15.
  int titleIndent;  // in pairs of spaces
  const char* title;
  int boxIndent;
  const char* boxTop;
  const char* boxBottom;
  // The order is fixed by the menu loop: items 0 and 1 run its actions, and item 2 goes back.
  std::array<ItemLines, 3> items;
};

// A label never moves when the highlight does: only its frame comes and goes.
void writeVerticalMenu(Frame& frame, Menu& menu, const VerticalMenuLayout& layout) {
  // Navigation wraps by this count: Up from item 0 gives (0 + 3 - 1) % 3 = 2.
  menu.itemCount = 3;
  frame.centreBlock();
  frame.print("\n  ");
  frame.print(menu.version);
  frame.printRepeated("\n", 5);
  frame.printRepeated("  ", layout.titleIndent);
  frame.print(layout.title);
  frame.printRepeated("\n", 5);
  for (int i = 0; i < 3; ++i) {
    bool highlighted = menu.cursor == i;
    frame.printRepeated("  ", layout.boxIndent);
    if (highlighted) frame.print(layout.boxTop);
    // Printed with or without a box top, so an item keeps its three lines and those below stay
    // put.
    frame.print("\n");
    frame.printRepeated("  ", layout.boxIndent);
    frame.print(highlighted ? layout.items[i].boxed : layout.items[i].plain);
    frame.printRepeated("  ", layout.boxIndent);
    if (highlighted) frame.print(layout.boxBottom);
    frame.print(i < 2 ? "\n\n" : "\n  ");
  }
}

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

// Shown once, for a screen that no loop keeps up.
void showWritten(Menu& menu, void (Menu::*write)(Frame&)) {
  Frame frame = frameFor(menu.console);
  (menu.*write)(frame);
  showFrame(menu.console, frame);
}

}  // namespace

void Menu::writeMainMenu(Frame& frame) {
  writeVerticalMenu(frame, *this, kMainMenu);
}
void Menu::writeNewGameMenu(Frame& frame) {
  writeVerticalMenu(frame, *this, kNewGameMenu);
}
void Menu::writeEditorMenu(Frame& frame) {
  writeVerticalMenu(frame, *this, kEditorMenu);
}

void Menu::drawMainMenu() {
  showWritten(*this, &Menu::writeMainMenu);
}
void Menu::drawNewGameMenu() {
  showWritten(*this, &Menu::writeNewGameMenu);
}
void Menu::drawEditorMenu() {
  showWritten(*this, &Menu::writeEditorMenu);
}
void Menu::drawDifficulty() {
  showWritten(*this, &Menu::writeDifficulty);
}

void Menu::writeDifficulty(Frame& frame) {
  // Keeps the cursor within 0 to 4, the range that the unchecked index into the level lines needs.
  itemCount = 5;
  frame.centreBlock();
  frame.print("\n  ");
  frame.print(version);
  frame.printRepeated("\n", 5);
  frame.printRepeated("  ", 15);
  frame.print("ＤＩＦＦＩＣＵＬＴＹ\n");
  frame.printRepeated("\n", 8);
  // Levels stand 8 columns apart, a bar or full-width digit taking two. For cursor 2 this gives 37
  // spaces, and the third line's first bar also falls there: 21 of indent plus 16 of text.
  frame.printRepeated(" ", 8 * cursor + 21);
  frame.print("┌─┐\n");
  frame.printRepeated(" ", 21);
  frame.print(kLevelLines[cursor]);
  frame.printRepeated(" ", 8 * cursor + 21);
  frame.print("└─┘\n");
  frame.printRepeated("\n", 5);
  frame.print("  ");
}

}  // namespace torvin

// The record every menu screen and menu loop works on, with its key navigation.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/done.h"

namespace torvin {

class Console;

inline constexpr int kHorizontal = 1;  // Left and Right move the highlight
inline constexpr int kVertical = 2;    // Up and Down move it

// A loop reports to the loop that called it only through the Done it returns, so an
// "end too" travels up to the entry point, which starts the main menu afresh.
struct Menu {
  explicit Menu(Console& terminal);

  // Reads keys until one acts on this record; never draws, so an ignored key
  // causes no redraw while a key across the menu's direction still does.
  void navigate(int orientation);

  // Exit answers "show your menu again", which the entry point takes as the end.
  Done runMainMenu();
  void drawMainMenu();
  Done runNewGameMenu();
  void drawNewGameMenu();
  Done runDifficulty();
  void drawDifficulty();
  Done runEditorMenu();
  void drawEditorMenu();

  Console& console;
  std::string version;
  int cursor = 0;
  int itemCount = 0;  // set by every draw; no items before the first
  bool entered = false;
  bool escaped = false;

 private:
  using Action = std::function<Done(Menu& local)>;
  Done runMenuLoop(void (Menu::*draw)(), const Action& first, const Action& second);
};

// The entry point's loop: the main menu, shown afresh each time it ends, until Exit.
void runMainMenuUntilExit(Console& console);

}  // namespace torvin

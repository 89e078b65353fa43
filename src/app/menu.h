// The record every menu screen and menu loop works on, with its key navigation.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torvin {

class Console;

inline constexpr int kHorizontal = 1;  // Left and Right move the highlight
inline constexpr int kVertical = 2;    // Up and Down move it

// A loop reports to the loop that called it only through the caller's `done`:
// 1 asks the caller to show its own menu again, 0 (untouched) to end as well, so
// a 0 travels up to the entry point, which starts the main menu afresh.
struct Menu {
  explicit Menu(Console& console);

  // Reads keys until one acts on this record; never draws, so an ignored key
  // causes no redraw while a key across the menu's direction still does.
  void navigate(int orientation);

  void runMainMenu();
  void drawMainMenu();
  void runNewGameMenu();
  void drawNewGameMenu();
  void runDifficulty();
  void drawDifficulty();
  void runEditorMenu();
  void drawEditorMenu();

  Console& console;
  std::string version;
  int cursor = 0;
  int itemCount = 0;
  int entered = 0;
  int escaped = 0;
  int fileError = 0;
  int done = 0;

 private:
  using Action = std::function<void(Menu& local)>;
  void runMenuLoop(void (Menu::*draw)(), const Action& first, const Action& second);
};

}  // namespace torvin

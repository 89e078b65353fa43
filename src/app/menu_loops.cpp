// The menu loops: what each item of the main, New Game and MZ Editor menus leads to.
#include "app/menu.h"
#include "editor/maze_flows.h"

#include "app/builtin_game.h"
#include "game/custom_game.h"

namespace torvin {

void Menu::runMainMenu() {
  runMenuLoop(
      &Menu::drawMainMenu, [](Menu& local) { local.runNewGameMenu(); },
      [](Menu& local) { local.runEditorMenu(); });
}

void Menu::runNewGameMenu() {
  runMenuLoop(
      &Menu::drawNewGameMenu, [](Menu& local) { local.runDifficulty(); },
      [](Menu& local) { runCustomGame(local.console, local.version, local.done); });
}

void Menu::runEditorMenu() {
  runMenuLoop(
      &Menu::drawEditorMenu, [](Menu& local) { runNewMaze(local.console, local.done); },
      [](Menu& local) { runLoadMaze(local.console, local.version, local.done); });
}

// Enter on a level plays a fresh maze of it: a win unwinds to the main menu, a
// quit shows the difficulty screen again from level １.
void Menu::runDifficulty() {
  Menu local(console);
  for (;;) {
    local.cursor = 0;
    local.entered = 0;
    local.done = 0;
    local.escaped = 0;
    local.drawDifficulty();
    while (local.entered != 1) {
      local.navigate(kHorizontal);
      if (local.escaped == 1) {
        done = 1;
        return;
      }
      local.drawDifficulty();
    }
    if (playBuiltInLevel(console, local.cursor + 1, levelSeedSource()()) == GameEnd::Won) return;
  }
}

}  // namespace torvin

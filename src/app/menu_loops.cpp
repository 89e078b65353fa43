// The menu loops: what each item of the main, New Game and MZ Editor menus leads to.
#include "app/builtin_game.h"
#include "app/menu.h"
#include "editor/maze_flows.h"
#include "game/custom_game.h"

namespace torvin {

void runMainMenuUntilExit(Console& console) {
  Menu top(console);
  for (;;) {
    // The entry point has no menu of its own to show again: that answer ends the run.
    if (top.runMainMenu() == Done::ShowYourMenuAgain) return;
  }
}

Done Menu::runMainMenu() {
  return runMenuLoop(
      &Menu::drawMainMenu, [](Menu& local) { return local.runNewGameMenu(); },
      [](Menu& local) { return local.runEditorMenu(); });
}

Done Menu::runNewGameMenu() {
  return runMenuLoop(
      &Menu::drawNewGameMenu, [](Menu& local) { return local.runDifficulty(); },
      [](Menu& local) { return runCustomGame(local.console, local.version); });
}

Done Menu::runEditorMenu() {
  return runMenuLoop(
      &Menu::drawEditorMenu, [](Menu& local) { return runNewMaze(local.console); },
      [](Menu& local) { return runLoadMaze(local.console, local.version); });
}

// Enter on a level plays a fresh maze of it: a win unwinds to the main menu, a
// quit shows the difficulty screen again from level １.
Done Menu::runDifficulty() {
  Menu local(console);
  for (;;) {
    local.cursor = 0;
    local.entered = false;
    local.escaped = false;
    local.drawDifficulty();
    while (!local.entered) {
      local.navigate(kHorizontal);
      if (local.escaped) return Done::ShowYourMenuAgain;
      local.drawDifficulty();
    }
    if (playBuiltInLevel(console, local.cursor + 1, levelSeedSource()()) == GameEnd::Won) {
      return Done::EndToo;
    }
  }
}

}  // namespace torvin

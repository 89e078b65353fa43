// The menu loops: what each item of the main, New Game and MZ Editor menus leads to.
#include <functional>

#include "app/builtin_game.h"
#include "app/menu.h"
#include "app/version.h"
#include "editor/maze_flows.h"
#include "game/custom_game.h"
#include "screens/frame.h"
#include "screens/prompt_histories.h"
#include "surroundings/surroundings.h"

namespace torvin {

namespace {

using ItemAction = std::function<Done()>;

// A three-item menu: items 0 and 1 run an action, whose answer says whether to show this menu
// again; item 2 goes back. Each showing starts afresh on the first item. An opening action runs
// before the first showing, its answer taken as an item's.
Done runThreeItemMenu(Console& console, void (Menu::*write)(Frame&), const ItemAction& first,
                      const ItemAction& second, const ItemAction& opening = nullptr) {
  if (opening && opening() == Done::UnwindToMainMenu) return Done::UnwindToMainMenu;
  Menu shown(console);
  for (;;) {
    shown.cursor = 0;
    shown.entered = false;
    const ShownScreen screen(console, [&shown, write](Frame& frame) { (shown.*write)(frame); });
    screen.show();
    while (!shown.entered) {
      shown.navigate(Orientation::Vertical);
      screen.show();
    }
    if (shown.cursor == 2) return Done::ShowYourMenuAgain;
    const Done answer = (shown.cursor == 0 ? first : second)();
    if (answer == Done::UnwindToMainMenu) return answer;
  }
}

// Enter on a level plays a fresh maze of it: a win unwinds to the main menu, a
// quit shows the difficulty screen again from level １.
Done runDifficulty(Console& console, const Surroundings& surroundings) {
  Menu levels(console);
  for (;;) {
    levels.cursor = 0;
    levels.entered = false;
    levels.escaped = false;
    const ShownScreen screen(console, [&levels](Frame& frame) { levels.writeDifficulty(frame); });
    screen.show();
    while (!levels.entered) {
      levels.navigate(Orientation::Horizontal);
      if (levels.escaped) return Done::ShowYourMenuAgain;
      screen.show();
    }
    const int level = levels.cursor + 1;
    if (playBuiltInLevel(console, level, surroundings.levelSeed()) == GameEnd::Won) {
      return Done::UnwindToMainMenu;
    }
  }
}

Done runNewGameMenu(Console& console, const Surroundings& surroundings, PromptHistories& histories,
                    const MenuStart& start) {
  ItemAction opening;
  if (start.in == MenuStart::In::Game && start.maze) {
    opening = [&] { return playChosenMaze(console, *start.maze); };
  }
  return runThreeItemMenu(
      console, &Menu::writeNewGameMenu, [&] { return runDifficulty(console, surroundings); },
      [&] { return runCustomGame(console, kVersionText, histories); }, opening);
}

Done runEditorMenu(Console& console, const Surroundings& surroundings, PromptHistories& histories,
                   const MenuStart& start) {
  ItemAction opening;
  if (start.in == MenuStart::In::Editor) {
    opening = start.maze ? ItemAction{[&] {
      return editChosenMaze(console, *start.maze, surroundings, histories);
    }}
                         : ItemAction{[&] { return runNewMaze(console, surroundings, histories); }};
  }
  return runThreeItemMenu(
      console, &Menu::writeEditorMenu, [&] { return runNewMaze(console, surroundings, histories); },
      [&] { return runLoadMaze(console, kVersionText, surroundings, histories); }, opening);
}

// Exit answers "show your menu again", which the entry point takes as the end.
Done runMainMenu(Console& console, const Surroundings& surroundings, PromptHistories& histories,
                 const MenuStart& start) {
  ItemAction opening;
  if (start.in == MenuStart::In::Game) {
    opening = [&] { return runNewGameMenu(console, surroundings, histories, start); };
  } else if (start.in == MenuStart::In::Editor) {
    opening = [&] { return runEditorMenu(console, surroundings, histories, start); };
  }
  return runThreeItemMenu(
      console, &Menu::writeMainMenu,
      [&] { return runNewGameMenu(console, surroundings, histories, {}); },
      [&] { return runEditorMenu(console, surroundings, histories, {}); }, opening);
}

}  // namespace

void runMainMenuUntilExit(Console& console, const Surroundings& surroundings,
                          const MenuStart& start) {
  // The lines typed at the prompts are offered again at them for as long as the menus run.
  PromptHistories histories;
  // The entry point has no menu of its own to show again: that answer ends the run.
  if (runMainMenu(console, surroundings, histories, start) == Done::ShowYourMenuAgain) return;
  for (;;) {
    if (runMainMenu(console, surroundings, histories, {}) == Done::ShowYourMenuAgain) return;
  }
}

}  // namespace torvin

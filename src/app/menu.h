// The record every menu screen and menu loop works on, with its key navigation.
#pragma once

#include <optional>
#include <string>

#include "screens/done.h"
#include "screens/file_prompt.h"

namespace torvin {

class Console;
class Frame;
struct Surroundings;

// Which arrow keys move a menu's highlight.
enum class Orientation {
  Horizontal,  // Left and Right: the difficulty screen's row of levels
  Vertical,    // Up and Down: the three-item menus
};

// The state of one menu screen while it is shown: its highlight and the key that acted last.
// A loop reports to the loop that called it only through the Done it returns, so an "unwind to
// the main menu" travels up to the entry point, which starts the main menu afresh.
struct Menu {
  explicit Menu(Console& terminal);

  // Reads keys until one acts on this record; never draws, so an ignored key
  // causes no redraw while a key across the menu's direction still does.
  void navigate(Orientation orientation);

  // Each screen shown on the console, or written into a frame.
  void drawMainMenu();
  void drawNewGameMenu();
  void drawDifficulty();
  void drawEditorMenu();
  void writeMainMenu(Frame& frame);
  void writeNewGameMenu(Frame& frame);
  void writeDifficulty(Frame& frame);
  void writeEditorMenu(Frame& frame);

  Console& console;
  std::string version;
  int cursor = 0;
  int itemCount = 0;  // set by every draw; no items before the first
  bool entered = false;
  bool escaped = false;
};

// Where the program starts: at the main menu, or in a flow that the command line asks for.
struct MenuStart {
  enum class In {
    MainMenu,
    Game,    // the Custom Game's game of the maze
    Editor,  // Load Maze's editor on the maze, or New Maze without one
  };
  In in = In::MainMenu;
  std::optional<ChosenMaze> maze;
};

// The entry point's loop: the main menu, shown afresh each time it ends, until Exit. The
// built-in games and the editor's saves take what they need of the surroundings. A start in a
// flow runs it first, as if its menu items had been chosen, so that its end leads where it
// leads from the menus: a quit game to the New Game menu, a won game to the main menu, the
// editor to the MZ Editor menu.
void runMainMenuUntilExit(Console& console, const Surroundings& surroundings,
                          const MenuStart& start = {});

}  // namespace torvin

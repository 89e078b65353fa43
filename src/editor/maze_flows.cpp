// The MZ Editor's two flows: a new maze from a chosen size, and a maze opened from a file.
#include "editor/maze_flows.h"

#include <functional>
#include <new>
#include <string>

#include "editor/editor_screen.h"
#include "editor/free_save_name.h"
#include "editor/maze_editor.h"
#include "editor/maze_size_screen.h"
#include "editor/save_dialog.h"
#include "editor/unsaved_maze.h"
#include "editor/working_copy.h"
#include "screens/file_prompt.h"
#include "screens/prompt_histories.h"
#include "screens/prompts.h"
#include "surroundings/surroundings.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace torvin {

namespace {

// Asked after Escape on the size screen; any key but y or n draws the screen again.
bool confirmQuitFromSize(Console& console, const ShownScreen& screen, SizeMenu& sizeMenu) {
  for (;;) {
    screen.show();
    switch (console.readKey()) {
      case 'y':
      case 'Y':
        return true;
      case 'n':
      case 'N':
        sizeMenu.escaped = false;
        return false;
      default:
        break;
    }
  }
}

// Keys that do nothing on the size screen are read past without a redraw.
void navigateSize(Console& console, SizeMenu& sizeMenu, MazeEditor& editor) {
  while (!sizeMenu.applyKey(console.readKey(), editor.rows, editor.columns)) {
  }
}

// True once Enter confirms a size, false when the user quits to the menu.
bool chooseSize(Console& console, SizeMenu& sizeMenu, MazeEditor& editor) {
  const ShownScreen screen(console, [&sizeMenu, &editor](Frame& frame) {
    writeMazeSize(frame, sizeMenu, editor.rows, editor.columns);
  });
  for (;;) {
    screen.show();
    while (!sizeMenu.entered) {
      navigateSize(console, sizeMenu, editor);
      if (sizeMenu.escaped) break;
      screen.show();
    }
    if (sizeMenu.entered) return true;
    if (confirmQuitFromSize(console, screen, sizeMenu)) return false;
  }
}

// A copy of the maze is kept for as long as it differs from the maze opened.
void keepWhileChanged(const MazeEditor& editor, const std::vector<char>& opened) {
  if (editor.grid == opened) {
    dropWorkingCopy();
  } else {
    keepWorkingCopy(editor.rows, editor.columns, editor.grid);
  }
}

// Edits until the quit question is answered yes; "no" goes on where the user left off.
void editUntilQuit(Console& console, const ShownScreen& screen, MazeEditor& editor,
                   const std::vector<char>& opened) {
  for (;;) {
    screen.show();
    while (!editor.escaped) {
      editKey(console, editor);
      keepWhileChanged(editor, opened);
      screen.show();
    }
    screen.show();
    if (readYesNo(console)) return;
    editor.escaped = false;
  }
}

// The name a save offers, found once the user has chosen to save.
using DefaultName = std::function<std::string()>;

DefaultName fixedName(std::string_view name) {
  return [name] { return std::string(name); };
}

// The editor and the questions after it. A session that ends anywhere in them, with the
// maze changed since it was opened, ends carrying the maze so that it is not lost, and its
// working copy stays; so does one that runs out of memory, once the undo history has given
// back what it took.
void editAndSave(Console& console, MazeEditor& editor, ShowFileName showFileName,
                 const DefaultName& defaultName, const Surroundings& surroundings,
                 PromptHistories& histories) {
  const std::vector<char> opened = editor.grid;
  const FrameDrawing editorScreen = [&editor, showFileName](Frame& frame) {
    editor.fitWindow(frame.layout());
    writeEditor(frame, editor, showFileName);
  };
  try {
    const ShownScreen screen(console, editorScreen);
    editUntilQuit(console, screen, editor, opened);
    runSaveDialog(console, editor, editorScreen, defaultName(), surroundings, histories.names);
  } catch (const SessionEnded& ended) {
    if (editor.grid == opened) throw;
    throw UnsavedMazeLeft{ended, Maze{editor.rows, editor.columns, editor.grid}};
  } catch (const std::bad_alloc&) {
    editor.history.clear();
    if (editor.grid == opened) throw;
    // Moved, not copied: there may be no memory for a copy.
    throw UnsavedMazeLeft{{}, Maze{editor.rows, editor.columns, std::move(editor.grid)}, true};
  }
  dropWorkingCopy();
}

Result<> acceptAnyMaze(const Maze& /*maze*/) {
  return {};
}

}  // namespace

// Each byte is a command by itself, so the code byte of an extended key acts as the
// letter of the same value.
void editKey(Console& console, MazeEditor& editor) {
  for (;;) {
    const ConsoleInput input = console.readInput();
    if (input.mouse ? editor.applyMouse(*input.mouse) : editor.applyKey(input.key)) return;
  }
}

Done runNewMaze(Console& console, const Surroundings& surroundings, PromptHistories& histories) {
  SizeMenu sizeMenu;
  MazeEditor editor;
  if (chooseSize(console, sizeMenu, editor)) {
    editor.setUpMaze(editor.rows, editor.columns);
    editAndSave(console, editor, ShowFileName::No, fixedName(kNewMazeDefaultName), surroundings,
                histories);
  }
  return Done::ShowYourMenuAgain;
}

Done runLoadMaze(Console& console, std::string_view version, const Surroundings& surroundings,
                 PromptHistories& histories) {
  std::optional<ChosenMaze> chosen =
      askForMazeFile(console, histories.paths, version, acceptAnyMaze);
  if (!chosen) return Done::ShowYourMenuAgain;
  return editChosenMaze(console, *chosen, surroundings, histories);
}

Done editChosenMaze(Console& console, const ChosenMaze& chosen, const Surroundings& surroundings,
                    PromptHistories& histories) {
  MazeEditor editor;
  editor.setUpMaze(chosen);
  // A maze from a share code has no file of its own: its default name replaces nothing.
  const std::string& folder = surroundings.saveFolder;
  const DefaultName defaultName =
      chosen.shared ? DefaultName{[&folder] { return freeSaveName(folder, kSharedMazeStem); }}
                    : fixedName(kLoadedMazeDefaultName);
  editAndSave(console, editor, ShowFileName::Yes, defaultName, surroundings, histories);
  return Done::ShowYourMenuAgain;
}

}  // namespace torvin

// The program from start to end on the standard console: menus, then whatever must happen once
// the terminal is put back.
#include "app/program.h"

#include <new>
#include <optional>
#include <string>

#include "app/menu.h"
#include "device/closing_notice.h"
#include "device/session_signal.h"
#include "editor/save_location.h"
#include "editor/unsaved_maze.h"
#include "mazegen/maze_generator.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace torvin {

namespace {

struct SessionOutcome {
  std::optional<Maze> unsaved;
  bool outOfMemory = false;
  bool screenEndsLine = true;  // whether the last screen left the cursor at a line start
  std::string notice;          // where the unsaved maze went, once it is kept
};

void runMenus(Console& console, const Surroundings& surroundings, SessionOutcome& outcome) {
  try {
    runMainMenuUntilExit(console, surroundings);
  } catch (UnsavedMazeLeft& ended) {
    outcome.unsaved = std::move(ended.maze);
    outcome.outOfMemory = ended.outOfMemory;
  } catch (const SessionEnded&) {
    // the input ended or a signal came: how, the terminal layer says once it is closed
  } catch (const std::bad_alloc&) {
    // What the program was doing wanted more memory than there is: it ends as on any other
    // way out, the terminal put back, and says why.
    outcome.outOfMemory = true;
  }
}

}  // namespace

Surroundings systemSurroundings() {
  return {freshSeed, systemSaveFolder(), fileMazeWriter()};
}

int runProgram(const Surroundings& surroundings) {
  SessionOutcome outcome;
  {
    auto console = Console::openStandard();
    runMenus(*console, surroundings, outcome);
    outcome.screenEndsLine = console->closesOnLineStart();
    // Kept before anything is done to the terminal, whatever that may meet on the way out.
    if (outcome.unsaved) {
      const KeptMaze kept = keepUnsavedMaze(*outcome.unsaved, keepFolders(surroundings.saveFolder));
      outcome.notice = keptMazeNotice(kept, console->rendition());
    }
  }  // the console puts the terminal back here, on every way out
  std::string closing;
  if (outcome.outOfMemory) closing += "torvin: out of memory\n";
  if (outcome.unsaved) closing += outcome.notice + "\n";
  if (!closing.empty()) printClosingNotice((outcome.screenEndsLine ? "" : "\n") + closing);
  // End the way the signal would have, so the caller sees why.
  if (int signal = sessionEndingSignal(); signal != 0) endBySessionSignal(signal);
  return outcome.outOfMemory ? 1 : 0;
}

}  // namespace torvin

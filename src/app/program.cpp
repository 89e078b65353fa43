// The program from start to end on the standard console: its command line, the menus, then
// whatever must happen once the terminal is put back.
#include "app/program.h"

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/menu.h"
#include "app/program_arguments.h"
#include "device/closing_notice.h"
#include "device/session_signal.h"
#include "device/standard_text.h"
#include "editor/save_location.h"
#include "editor/unsaved_maze.h"
#include "files/system_error.h"
#include "maze/border.h"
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

void runMenus(Console& console, const Surroundings& surroundings, const MenuStart& start,
              SessionOutcome& outcome) {
  try {
    runMainMenuUntilExit(console, surroundings, start);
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

std::string helpText() {
  std::string text =
      "usage: torvin [--edit] [--] [FILE | CODE | LINK]\n"
      "A maze game and maze editor for the terminal.\n"
      "\n"
      "  torvin                the main menu\n"
      "  torvin FILE           play the maze file FILE\n"
      "  torvin CODE           play the maze in a share code, TM1-...\n"
      "  torvin LINK           play the maze in a link that ends in #maze=TM1-...\n"
      "  torvin --edit FILE    open FILE (or CODE, or LINK) in the maze editor\n"
      "  torvin --edit         make a new maze in the editor\n"
      "\n"
      "When the game or the editor ends, the menus follow, as if the maze had been opened\n"
      "from them; Exit in the main menu ends the program.\n"
      "\n"
      "Options:\n"
      "  -e, --edit            open the maze in the editor rather than the game\n"
      "  -h, --help            show this help\n"
      "      --version         show the version\n"
      "  --                    end of the options: a name after it may begin with -\n";
  if (const std::string_view pointer = manualPointer(); !pointer.empty()) {
    text += "\n";
    text += pointer;
    text += "\n";
  }
  return text;
}

// The command line's words, quoted in an error line: a control byte could move the cursor or
// change the terminal, so each shows as "?".
std::string printable(std::string_view text) {
  std::string shown(text);
  for (char& byte : shown) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = '?';
  }
  return shown;
}

int reportError(int status, std::string_view message) {
  // A standard error that takes nothing leaves the status to tell.
  writeStandardText(StandardStream::Error, "torvin: " + printable(message) + "\n");
  return status;
}

int answer(std::string_view text) {
  const int error = writeStandardText(StandardStream::Output, text);
  if (error == 0) return 0;
  return reportError(kProgramFailure, "standard output: " + systemErrorText(error));
}

// The maze the command line names, opened as the file prompts open it, or why it cannot be: a
// file's reason follows its path, a share code's (a long text, and no name) stands alone.
Result<MenuStart> openedStart(const ProgramArguments& arguments) {
  MenuStart start;
  start.in = arguments.opening == Opening::Game ? MenuStart::In::Game : MenuStart::In::Editor;
  if (!arguments.maze) return start;
  const std::string& name = *arguments.maze;
  Result<ChosenMaze> chosen = openNamedMaze(name);
  Result<> usable = chosen.ok() ? Result<>{} : chosen.failure();
  if (usable.ok() && start.in == MenuStart::In::Game)
    usable = unplayableReason(chosen.value().maze);
  if (!usable.ok()) {
    if (namesShareCode(name)) return usable.failure();
    return Failure{name + ": " + usable.reason()};
  }
  start.maze = std::move(chosen).value();
  return start;
}

}  // namespace

Surroundings systemSurroundings() {
  return {freshSeed, systemSaveFolder(), fileMazeWriter()};
}

int runProgram(const Surroundings& surroundings, std::span<const std::string> arguments) {
  const Result<ProgramArguments> parsed = parseProgramArguments(arguments);
  if (!parsed.ok()) return reportError(kProgramUsage, parsed.reason() + " (see torvin --help)");
  MenuStart start;
  switch (parsed.value().opening) {
    case Opening::Help:
      return answer(helpText());
    case Opening::Version:
      return answer("torvin " TORVIN_VERSION "\n");
    case Opening::Game:
    case Opening::Editor: {
      // Refused before the console is opened: the terminal stays as it was.
      Result<MenuStart> opened = openedStart(parsed.value());
      if (!opened.ok()) return reportError(kProgramFailure, opened.reason());
      start = std::move(opened).value();
      break;
    }
    case Opening::Menus:
      break;
  }
  SessionOutcome outcome;
  {
    auto console = Console::openStandard();
    runMenus(*console, surroundings, start, outcome);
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
  return outcome.outOfMemory ? kProgramFailure : 0;
}

}  // namespace torvin

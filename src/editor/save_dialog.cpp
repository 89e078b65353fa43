// The questions after leaving the editor: whether to save, under which name, and another try on
// failure.
#include "editor/save_dialog.h"

#include <string>

#include "editor/maze_editor.h"
#include "editor/save_location.h"
#include "editor/save_note.h"
#include "files/atomic_file.h"
#include "screens/prompts.h"
#include "surroundings/surroundings.h"
#include "terminal/console.h"

namespace torvin {

namespace {

// The reason comes from the system; only printable ASCII reaches the screen.
std::string printable(std::string_view reason) {
  std::string text(reason);
  for (char& c : text) {
    if (c < ' ' || c > '~') c = '?';
  }
  return text;
}

// A typed line is echoed with its line end on a terminal; elsewhere the next text
// would run on behind the prompt.
void startFreshLine(Console& console) {
  const std::string& screen = console.currentScreen();
  if (!screen.empty() && screen.back() != '\n') console.print("\n");
}

// Asked when the name names a file that is there already; true to save over it.
bool replaceConfirmed(Console& console) {
  startFreshLine(console);
  console.print("  The File Exists. Replace It? (y/n) ");
  const bool replace = readYesNo(console);
  console.print(replace ? "y\n" : "n\n");
  return replace;
}

void reportFailure(Console& console, std::string_view failure) {
  startFreshLine(console);
  console.print("  Error! Could not save the maze: ");
  console.printRaw(printable(failure));
  console.print("!\n");
}

enum class SaveOutcome { Saved, Declined, Failed };

SaveOutcome saveUnder(Console& console, const MazeEditor& editor, std::string_view name,
                      const Surroundings& surroundings) {
  const Result<std::string> location = saveLocationFor(surroundings.saveFolder, name);
  if (!location.ok()) {
    reportFailure(console, location.reason());
    return SaveOutcome::Failed;
  }
  const std::string& path = location.value();
  if (!isExistingFile(path)) {
    const Result<NewFileOutcome> created =
        surroundings.mazeWriter.create(path, editor.rows, editor.columns, editor.grid);
    if (!created.ok()) {
      reportFailure(console, created.reason());
      return SaveOutcome::Failed;
    }
    if (created.value() == NewFileOutcome::Created) return SaveOutcome::Saved;
    // Another program made the file meanwhile: it is asked about as any existing file is.
  }
  if (!replaceConfirmed(console)) return SaveOutcome::Declined;
  const Result<> written =
      surroundings.mazeWriter.replace(path, editor.rows, editor.columns, editor.grid);
  if (written.ok()) return SaveOutcome::Saved;
  reportFailure(console, written.reason());
  return SaveOutcome::Failed;
}

}  // namespace

void runSaveDialog(Console& console, const MazeEditor& editor, std::string_view defaultName,
                   const Surroundings& surroundings) {
  // The answer "y" ends the quit question's line; a note, if any, has a line of its own.
  console.print("y\n");
  if (const std::string note = saveNote(editor); !note.empty()) console.print(note + "\n");
  console.print("  Do You Want to Save? (y/n) ");
  if (!readYesNo(console)) return;
  for (;;) {
    console.print("y\n  Type a File Name: ");
    std::string name = console.readLine(LineKind::Name);
    if (name.empty()) name = defaultName;
    if (saveUnder(console, editor, name, surroundings) == SaveOutcome::Saved) return;
    console.print("  Try Another Name? (y/n) ");
    if (!readYesNo(console)) return;
  }
}

}  // namespace torvin

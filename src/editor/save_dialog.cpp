// The questions after leaving the editor: whether to save, under which name, and another try on
// failure.
#include "editor/save_dialog.h"

#include <string>
#include <vector>

#include "editor/maze_editor.h"
#include "editor/save_location.h"
#include "editor/save_note.h"
#include "files/atomic_file.h"
#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "screens/frame.h"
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

// The questions as they stand under the editor's screen: the lines answered and the one open,
// written behind what the terminal shows as they come and kept, so that a redraw shows them
// again under the screen, scrolling as they did.
class SaveTranscript {
 public:
  SaveTranscript(Console& console, const FrameDrawing& editorScreen)
      : console_(console), shown_(console, [this, &editorScreen](Frame& frame) {
          editorScreen(frame);
          for (const Piece& piece : pieces_) {
            if (piece.raw) {
              frame.printRaw(piece.text);
            } else {
              frame.print(piece.text);
            }
          }
        }) {}

  Console& console() { return console_; }

  // The program's own text.
  void say(std::string_view text) { add(text, false); }
  // Bytes that are already in the terminal's encoding and safe to show.
  void sayRaw(std::string_view bytes) { add(bytes, true); }

  // The name typed at the open question, as the console left it on screen.
  std::string readName(LineHistory& typedNames) {
    std::string name = console_.readLine(typedNames, kMaxLineLength);
    if (const std::string echo = console_.echoOf(name); !echo.empty()) {
      pieces_.push_back({echo, true});
      endsLine_ = true;
    }
    return name;
  }

  // A name typed is echoed with its line end on a terminal; elsewhere the next text would run on
  // behind the question.
  void startFreshLine() {
    if (!endsLine_) say("\n");
  }

 private:
  struct Piece {
    std::string text;
    bool raw = false;
  };

  void add(std::string_view text, bool raw) {
    if (text.empty()) return;
    pieces_.push_back({std::string(text), raw});
    endsLine_ = text.back() == '\n';
    if (raw) {
      console_.printRaw(text);
    } else {
      console_.print(text);
    }
  }

  Console& console_;
  std::vector<Piece> pieces_;
  bool endsLine_ = false;
  ShownScreen shown_;  // last: the screen is registered once the pieces are there
};

// Asked when the name names a file that is there already; true to save over it.
bool replaceConfirmed(SaveTranscript& transcript) {
  transcript.startFreshLine();
  transcript.say("  The File Exists. Replace It? (y/n) ");
  const bool replace = readYesNo(transcript.console());
  transcript.say(replace ? "y\n" : "n\n");
  return replace;
}

void reportFailure(SaveTranscript& transcript, std::string_view failure) {
  transcript.startFreshLine();
  transcript.say("  Error! Could not save the maze: ");
  transcript.sayRaw(printable(failure));
  transcript.say("!\n");
}

enum class SaveOutcome { Saved, Declined, Failed };

SaveOutcome saveUnder(SaveTranscript& transcript, const MazeEditor& editor, std::string_view name,
                      const Surroundings& surroundings) {
  const Result<std::string> location = saveLocationFor(surroundings.saveFolder, name);
  if (!location.ok()) {
    reportFailure(transcript, location.reason());
    return SaveOutcome::Failed;
  }
  // Made in the home folder, never with it; the folders a name has in it are made below.
  if (Result<> folder = makeFolder(surroundings.saveFolder); !folder.ok()) {
    reportFailure(transcript, folder.reason());
    return SaveOutcome::Failed;
  }
  const std::string& path = location.value();
  if (!isExistingFile(path)) {
    const Result<NewFileOutcome> created =
        surroundings.mazeWriter.create(path, editor.rows, editor.columns, editor.grid);
    if (!created.ok()) {
      reportFailure(transcript, created.reason());
      return SaveOutcome::Failed;
    }
    if (created.value() == NewFileOutcome::Created) return SaveOutcome::Saved;
    // Another program made the file meanwhile: it is asked about as any existing file is.
  }
  if (!replaceConfirmed(transcript)) return SaveOutcome::Declined;
  const Result<> written =
      surroundings.mazeWriter.replace(path, editor.rows, editor.columns, editor.grid);
  if (written.ok()) return SaveOutcome::Saved;
  reportFailure(transcript, written.reason());
  return SaveOutcome::Failed;
}

}  // namespace

void runSaveDialog(Console& console, const MazeEditor& editor, const FrameDrawing& editorScreen,
                   std::string_view defaultName, const Surroundings& surroundings,
                   LineHistory& typedNames) {
  SaveTranscript transcript(console, editorScreen);
  // The answer "y" ends the quit question's line; a note, if any, has a line of its own.
  transcript.say("y\n");
  if (const std::string note = saveNote(editor); !note.empty()) transcript.say(note + "\n");
  transcript.say("  Do You Want to Save? (y/n) ");
  if (!readYesNo(console)) return;
  for (;;) {
    transcript.say("y\n  Type a File Name: ");
    std::string name = transcript.readName(typedNames);
    if (name.empty()) name = defaultName;
    if (saveUnder(transcript, editor, name, surroundings) == SaveOutcome::Saved) return;
    transcript.say("  Try Another Name? (y/n) ");
    if (!readYesNo(console)) return;
  }
}

}  // namespace torvin

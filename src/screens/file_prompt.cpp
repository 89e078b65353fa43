// The file prompt screen, where the Custom Game and Load Maze ask for a maze file's path.
#include "screens/file_prompt.h"

#include "files/atomic_file.h"
#include "files/folder_listing.h"
#include "files/home_folder.h"
#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "screens/frame.h"
#include "screens/path_completion.h"
#include "terminal/console.h"

namespace torvin {

void writeFilePrompt(Frame& frame, std::string_view version, std::string_view error) {
  frame.centreBlock();
  frame.print("\n  ");
  frame.print(version);
  // Both branches end three lines, so the lines below stand on the same rows with or without an
  // error.
  if (error.empty()) {
    frame.printRepeated("\n", 3);
  } else {
    frame.print("\n\n  Error! ");
    frame.print(error);
    frame.print("!\n");
  }
  frame.printRepeated("\n", 2);
  frame.printRepeated("  ", 10);
  frame.print("ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ\n");
  frame.printRepeated("\n", 7);
  frame.printRepeated("  ", 8);
  frame.print("If You Type Nothing, then Go Back to Before Menu.\n");
  frame.printRepeated("  ", 5);
  frame.printRepeated("─", 30);
  frame.print("\n");
  // No line end here: the typed line starts after these 12 columns, under the rule.
  frame.printRepeated("  ", 6);
}

bool namesShareCode(const std::string& line) {
  // The disk is asked only about a line that looks like a code, and an existing file of that name
  // wins over the code.
  return looksLikeShareCode(line) && !isExistingFile(expandHome(line));
}

Result<ChosenMaze> openNamedMaze(const std::string& line) {
  if (namesShareCode(line)) {
    Result<SharedMaze> shared = decodeShareCode(line);
    // An unsound code fails here and is not tried as a path afterwards.
    if (!shared.ok()) return shared.failure();
    return ChosenMaze{std::string(kSharedMazeName), std::move(shared).value().maze, true};
  }
  const std::string path = expandHome(line);
  Result<Maze> read = readMazeFile(path);
  if (!read.ok()) return read.failure();
  // The path kept is the expanded one, and `shared` stays at its default of false.
  return ChosenMaze{path, std::move(read).value()};
}

std::optional<ChosenMaze> askForMazeFile(Console& console, LineHistory& typedPaths,
                                         std::string_view version, const MazeCheck& check) {
  std::string error;
  // The drawing holds `error` by reference, so a redraw after a resize shows the latest message;
  // `error` is declared first so that it outlives the screen.
  const ShownScreen screen(console, [&](Frame& frame) { writeFilePrompt(frame, version, error); });
  for (;;) {
    screen.show();
    // A share code, or a link to one, may be pasted here as well as a path typed.
    const std::string line =
        console.readLine(typedPaths, kMaxCodeLineLength, pathCompleter(listFolder, homeFolder()));
    if (line.empty()) return std::nullopt;
    Result<ChosenMaze> chosen = openNamedMaze(line);
    // The check runs only on a maze that opened; otherwise the reason it did not open stands in,
    // and either one becomes the next round's error line.
    const Result<> usable = chosen.ok() ? check(chosen.value().maze) : chosen.failure();
    if (usable.ok()) return std::move(chosen).value();
    error = usable.reason();
  }
}

}  // namespace torvin

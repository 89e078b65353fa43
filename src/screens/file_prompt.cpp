// The file prompt screen, where the Custom Game and Load Maze ask for a maze file's path.
#include "screens/file_prompt.h"

#include "files/atomic_file.h"
#include "files/folder_listing.h"
#include "files/home_folder.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "screens/path_completion.h"
#include "screens/prompts.h"
#include "terminal/console.h"

namespace torvin {

void drawFilePrompt(Console& console, std::string_view version, std::string_view error) {
  console.clearScreen();
  console.print("\n  ");
  console.print(version);
  if (error.empty()) {
    printRepeated(console, "\n", 3);
  } else {
    console.print("\n\n  Error! ");
    console.print(error);
    console.print("!\n");
  }
  printRepeated(console, "\n", 2);
  printRepeated(console, "  ", 10);
  console.print("ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ\n");
  printRepeated(console, "\n", 7);
  printRepeated(console, "  ", 8);
  console.print("If You Type Nothing, then Go Back to Before Menu.\n");
  printRepeated(console, "  ", 5);
  printRepeated(console, "─", 30);
  console.print("\n");
  printRepeated(console, "  ", 6);
}

bool namesShareCode(const std::string& line) {
  return looksLikeShareCode(line) && !isExistingFile(expandHome(line));
}

Result<ChosenMaze> openNamedMaze(const std::string& line) {
  if (namesShareCode(line)) {
    Result<SharedMaze> shared = decodeShareCode(line);
    if (!shared.ok()) return shared.failure();
    return ChosenMaze{std::string(kSharedMazeName), std::move(shared).value().maze, true};
  }
  const std::string path = expandHome(line);
  Result<Maze> read = readMazeFile(path);
  if (!read.ok()) return read.failure();
  return ChosenMaze{path, std::move(read).value()};
}

std::optional<ChosenMaze> askForMazeFile(Console& console, std::string_view version,
                                         const MazeCheck& check) {
  std::string error;
  for (;;) {
    drawFilePrompt(console, version, error);
    const std::string line =
        console.readLine(LineKind::Path, pathCompleter(listFolder, homeFolder()));
    if (line.empty()) return std::nullopt;
    Result<ChosenMaze> chosen = openNamedMaze(line);
    const Result<> usable = chosen.ok() ? check(chosen.value().maze) : chosen.failure();
    if (usable.ok()) return std::move(chosen).value();
    error = usable.reason();
  }
}

}  // namespace torvin

// Keeping a maze that the program was ended on before the user saved it.
#include "editor/unsaved_maze.h"

#include "editor/save_location.h"
#include "files/home_folder.h"
#include "mazefile/maze_file.h"

namespace torvin {

namespace {

constexpr std::string_view kRecoveredStem = "recovered";

std::string withHomeAsTilde(const std::string& path) {
  const std::string home = homeFolder();
  if (home.empty() || home == "/" || path.rfind(home + "/", 0) != 0) return path;
  // Appended, not "~" + a string: that makes GCC 12 at -O3 warn falsely (GCC bug 105651).
  std::string shown = "~";
  shown.append(path, home.size());
  return shown;
}

}  // namespace

Result<std::string> keepUnsavedMaze(const Maze& maze) {
  std::string folder = saveFolder();
  if (folder.empty()) return Failure{std::string(kNoHomeFolder)};
  folder.pop_back();  // the trailing separator; the file name is joined with "/"
  return writeMazeFileUnderFreeName(folder, kRecoveredStem, maze.rows, maze.columns, maze.grid);
}

std::string keptMazeNotice(const Result<std::string>& kept) {
  if (kept.ok()) return "torvin: your unsaved maze was kept in " + withHomeAsTilde(kept.value());
  return "torvin: your unsaved maze could not be kept: " + kept.reason();
}

}  // namespace torvin

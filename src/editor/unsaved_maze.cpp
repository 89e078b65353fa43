// Keeping a maze that the program was ended on before the user saved it.
#include "editor/unsaved_maze.h"

#include "editor/save_location.h"
#include "files/home_folder.h"
#include "files/system_folders.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "text/display_name.h"

namespace torvin {

namespace {

// Saves a maze left unsaved as a recovered file or, failing that, as a share code, and words the
// outcome for the user. keepFolders sets the order of the folders, keepUnsavedMaze walks them
// until one takes the file, and keptMazeNotice reads the KeptMaze that results. The front folder
// must stay the save folder, since its position alone decides the file's access.
constexpr std::string_view kRecoveredStem = "recovered";

std::string withHomeAsTilde(const std::string& path) {
  const std::string home = homeFolder();
  if (home.empty() || home == "/") return path;
  if (path == home) return "~";
  // The added slash keeps out folders that merely begin alike: with home "/home/u", "/home/u/map"
  // becomes "~/map", but "/home/u2/map" stays whole.
  if (path.rfind(home + "/", 0) != 0) return path;
  // Appended, not "~" + a string: that makes GCC 12 at -O3 warn falsely (GCC bug 105651).
  std::string shown = "~";
  shown.append(path, home.size());
  return shown;
}

// The code of the file a save would write; "" if there is none.
std::string shareCodeOf(const Maze& maze) {
  const Result<std::string> file = mazeFileText(maze.rows, maze.columns, maze.grid);
  if (!file.ok()) return "";
  Result<std::string> code = encodeShareCode(file.value());
  return code.ok() ? std::move(code).value() : "";
}

std::string shownRefusal(const KeepRefusal& refusal) {
  if (refusal.folder.empty()) return refusal.reason;
  return withHomeAsTilde(refusal.folder) + ": " + refusal.reason;
}

}  // namespace

std::vector<KeepFolder> keepFolders(std::string saveFolder) {
  std::vector<KeepFolder> folders;
  if (saveFolder.empty()) {
    // The failure holds the front place, so the temporary folder is not taken for the save folder
    // and the notice can give this reason.
    folders.emplace_back(Failure{std::string(kNoHomeFolder)});
  } else {
    saveFolder.pop_back();  // the trailing separator
    folders.emplace_back(std::move(saveFolder));
  }
  for (std::string folder : {temporaryFilesFolder(), currentFolder()}) {
    if (!folder.empty()) folders.emplace_back(std::move(folder));
  }
  return folders;
}

KeptMaze keepUnsavedMaze(const Maze& maze, const std::vector<KeepFolder>& folders) {
  KeptMaze kept;
  for (const KeepFolder& folder : folders) {
    // Compares addresses, not text: a later folder with the same path still gets OwnerOnly.
    const NewFileAccess access =
        &folder == &folders.front() ? NewFileAccess::AsUsual : NewFileAccess::OwnerOnly;
    Result<std::string> written =
        folder.ok() ? writeMazeFileUnderFreeName(folder.value(), kRecoveredStem, maze.rows,
                                                 maze.columns, maze.grid, access)
                    : Result<std::string>(folder.failure());
    if (written.ok()) {
      kept.path = std::move(written).value();
      return kept;
    }
    // Stays set even when a later folder takes the maze, to explain why it is not in the save
    // folder.
    if (!kept.firstRefusal) {
      kept.firstRefusal = KeepRefusal{folder.ok() ? folder.value() : "", written.reason()};
    }
  }
  // Reached only with path still empty, so lost() holds; an empty list of folders ends here too,
  // without a refusal.
  kept.code = shareCodeOf(maze);
  return kept;
}

std::string keptMazeNotice(const KeptMaze& kept, Rendition rendition) {
  // Appended piece by piece, never a literal + a string: see withHomeAsTilde.
  std::string notice = "torvin: your unsaved maze was ";
  if (kept.lost()) {
    notice += "lost: no folder took it";
  } else {
    notice += "kept in ";
    // The home folder is matched on the raw path first, as printableText may change its bytes.
    notice += printableText(withHomeAsTilde(kept.path), rendition);
  }
  if (kept.firstRefusal) {
    notice += " (";
    notice += printableText(shownRefusal(*kept.firstRefusal), rendition);
    notice += ')';
  }
  if (kept.lost() && !kept.code.empty()) {
    notice += "\ntorvin: open it again from its code: ";
    notice += kept.code;
  }
  return notice;
}

}  // namespace torvin

// Where saved mazes go: the save folder ("map" in the home folder) with the typed name behind it.
#include "editor/save_location.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "files/home_folder.h"
#include "files/path_rules.h"
#include "files/system_error.h"

namespace torvin {

namespace {

std::string& redirectedSaveFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string saveFolder() {
  const std::string& redirected = redirectedSaveFolder();
  return redirected.empty() ? systemSaveFolder() : redirected;
}

SaveFolderRedirect::SaveFolderRedirect(std::string folder) {
  redirectedSaveFolder() = std::move(folder);
}

SaveFolderRedirect::~SaveFolderRedirect() {
  redirectedSaveFolder().clear();
}

Result<std::string> saveLocationFor(std::string_view name) {
  const std::string folder = saveFolder();
  if (folder.empty()) return Failure{std::string(kNoHomeFolder)};
  std::string typed(name);
  std::replace(typed.begin(), typed.end(), '\\', '/');  // "/" separates on Windows too
  std::string path = folder + typed;
  if (path.size() > kMaxPathBytes) return systemFailure(ENAMETOOLONG);
  if (Result<> usable = checkFilePath(path); !usable.ok()) return usable.failure();
  return path;
}

}  // namespace torvin

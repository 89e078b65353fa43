// Where saved mazes go: the save folder ("map" in the home folder) with the typed name behind it.
#include "editor/save_location.h"

#include <algorithm>
#include <cerrno>

#include "files/path_rules.h"
#include "files/system_error.h"

namespace torvin {

Result<std::string> saveLocationFor(std::string_view saveFolder, std::string_view name) {
  if (saveFolder.empty()) return Failure{std::string(kNoHomeFolder)};
  std::string typed(name);
  std::replace(typed.begin(), typed.end(), '\\', '/');  // "/" separates on Windows too
  std::string path(saveFolder);
  path += typed;
  if (path.size() > kMaxPathBytes) return systemFailure(ENAMETOOLONG);
  if (Result<> usable = checkFilePath(path); !usable.ok()) return usable.failure();
  return path;
}

}  // namespace torvin

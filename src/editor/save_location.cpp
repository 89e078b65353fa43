// Where saved mazes go: the save folder ("map" in the home folder) with the typed name behind it.
#include "editor/save_location.h"

#include <algorithm>

#include "files/path_rules.h"

namespace torvin {

Result<std::string> saveLocationFor(std::string_view saveFolder, std::string_view name) {
  if (saveFolder.empty()) return Failure{std::string(kNoHomeFolder)};
  std::string typed(name);
  std::replace(typed.begin(), typed.end(), '\\', '/');  // "/" separates on Windows too
  std::string path(saveFolder);
  path += typed;
  if (Result<> fits = checkPathLength(path); !fits.ok()) return fits.failure();
  if (Result<> usable = checkFilePath(path); !usable.ok()) return usable.failure();
  return path;
}

}  // namespace torvin

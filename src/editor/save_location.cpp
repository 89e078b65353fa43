// Where saved mazes go: the folder "map" in the user's home folder, with the typed name behind it.
#include "editor/save_location.h"

#include <algorithm>
#include <cerrno>

#include "console/home_folder.h"
#include "console/line_limits.h"
#include "mazefile/system_error.h"

namespace torvin {

SaveLocation saveLocationFor(std::string_view name) {
  const std::string home = homeFolder();
  if (home.empty()) return SaveLocation{"", "No home folder"};
  std::string typed(name);
  std::replace(typed.begin(), typed.end(), '\\', '/');
  std::string path = home + "/map/" + typed;
  if (path.size() > kMaxLineLength) return SaveLocation{"", systemErrorText(ENAMETOOLONG)};
  return SaveLocation{std::move(path), ""};
}

}  // namespace torvin

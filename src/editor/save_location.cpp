// Where saved mazes go: the folder "map" in the user's home folder, with the typed name behind it.
#include "editor/save_location.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/line_limits.h"

namespace torvin {

std::string userHomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr) return entry->pw_dir;
  return "";
}

SaveLocation saveLocationFor(std::string_view name) {
  const std::string home = userHomeFolder();
  if (home.empty()) return SaveLocation{"", "No home folder"};
  std::string typed(name);
  std::replace(typed.begin(), typed.end(), '\\', '/');
  std::string path = home + "/map/" + typed;
  if (path.size() > kMaxLineLength) return SaveLocation{"", std::strerror(ENAMETOOLONG)};
  return SaveLocation{std::move(path), ""};
}

}  // namespace torvin

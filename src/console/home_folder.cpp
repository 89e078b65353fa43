// The user's home folder: where "~/" points and where saved mazes go.
#include "console/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace torvin {

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr) return entry->pw_dir;
  return "";
}

}  // namespace torvin

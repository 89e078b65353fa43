// The user's home folder: where "~/" points (POSIX).
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "files/home_folder.h"

namespace torvin {

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  // Reached when HOME is unset or empty; returning pw_dir copies it out of storage that a later
  // getpwuid call may overwrite.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr) return entry->pw_dir;
  return "";
}

std::string expandHome(std::string path) {
  // Replaces just the "~", so with home "/home/u" "~/a" becomes "/home/u/a", while "~bob/a" stays
  // as typed.
  if (path == "~" || path.rfind("~/", 0) == 0) path.replace(0, 1, homeFolder());
  return path;
}

}  // namespace torvin

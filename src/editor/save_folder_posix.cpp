// The folder saved mazes go into: "map" in the home folder (POSIX).
#include "editor/save_location.h"
#include "files/home_folder.h"

namespace torvin {

std::string systemSaveFolder() {
  const std::string home = homeFolder();
  return home.empty() ? home : home + "/map/";
}

}  // namespace torvin

// The folder saved mazes go into: "C:\map\", as the game was designed (Windows).
#include "editor/save_location.h"

namespace torvin {

std::string systemSaveFolder() {
  return "C:\\map\\";
}

}  // namespace torvin

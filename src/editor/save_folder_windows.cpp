// The folder saved mazes go into: "C:\map\", the same for every user (Windows).
#include "editor/save_location.h"

namespace torvin {

std::string systemSaveFolder() {
  return "C:\\map\\";
}

}  // namespace torvin

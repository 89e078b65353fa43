// The folders besides the home folder where the system lets a program keep files: none on a web
// page, whose files outside the home folder are gone with the tab (web).
#include "files/system_folders.h"

namespace torvin {

std::string temporaryFilesFolder() {
  return "";
}

std::string currentFolder() {
  return "";
}

}  // namespace torvin

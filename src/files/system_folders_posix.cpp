// The folders besides the home folder where the system lets a program keep files (POSIX).
#include "files/system_folders.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace torvin {

namespace {

constexpr std::size_t kFirstPathRoom = 256;

std::string withoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}

}  // namespace

std::string temporaryFilesFolder() {
  const char* folder = std::getenv("TMPDIR");
  return withoutTrailingSlashes(folder != nullptr && *folder != '\0' ? folder : "/tmp");
}

// The room for the path grows until it fits: PATH_MAX is no limit everywhere.
std::string currentFolder() {
  std::vector<char> room(kFirstPathRoom);
  while (getcwd(room.data(), room.size()) == nullptr) {
    if (errno != ERANGE) return "";
    room.resize(room.size() * 2);
  }
  return withoutTrailingSlashes(room.data());
}

}  // namespace torvin

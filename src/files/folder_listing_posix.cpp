// The file system side of path completion: a folder's entries (POSIX).
#include "files/folder_listing.h"

#include <filesystem>
#include <system_error>

namespace torvin {

std::vector<FolderEntry> listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    bool isFolder = it->is_directory(typeError);  // follows links, as opening the path would
    entries.push_back({it->path().filename().string(), isFolder});
  }
  return entries;
}

}  // namespace torvin

// The file system side of path completion: a folder's entries (Windows, wide names).
#include <filesystem>
#include <system_error>

#include "files/folder_listing.h"
#include "text/windows_text.h"

namespace torvin {

std::vector<FolderEntry> listFolder(const std::string& folder) {
  std::vector<FolderEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator it(std::filesystem::path(wideText(folder)), error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    bool isFolder = it->is_directory(typeError);  // follows links, as opening the path would
    entries.push_back({narrowText(it->path().filename().wstring()), isFolder});
  }
  return entries;
}

}  // namespace torvin

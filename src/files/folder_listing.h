// A folder's entries, for completing typed paths.
#pragma once

#include <string>
#include <vector>

namespace torvin {

struct FolderEntry {
  std::string name;
  bool isFolder;
};

// The entries of a real folder, a link to a folder counted as a folder.
std::vector<FolderEntry> listFolder(const std::string& folder);

}  // namespace torvin

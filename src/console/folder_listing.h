// The file system side of path completion: a folder's entries.
#pragma once

#include <string>
#include <vector>

#include "console/path_completion.h"

namespace torvin {

// The entries of a real folder, a link to a folder counted as a folder.
std::vector<FolderEntry> listFolder(const std::string& folder);

}  // namespace torvin

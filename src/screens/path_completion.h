// Tab completion of a typed file path: the names in its folder that go on from what is typed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/folder_listing.h"
#include "lineedit/line_completion.h"

namespace torvin {

// The entries of a folder ("." for the current one); none when it cannot be read.
using FolderLister = std::function<std::vector<FolderEntry>(const std::string& folder)>;

// The whole line is the word to complete; a leading "~/" stands for home and stays as typed.
// Separators, drives and how names compare are the platform's (files/path_rules.h): on Windows
// "~\" and "C:\" work too, names match without regard to case and complete as they are on disk.
// The matches come in name order, a folder's with its separator; hidden names only when the
// typed name starts with a dot.
LineCompleter pathCompleter(FolderLister lister, std::string home);

}  // namespace torvin

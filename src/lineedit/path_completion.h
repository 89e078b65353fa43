// Tab completion of a typed file path: the matching names, their common prefix, and cycling.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/folder_listing.h"

namespace torvin {

// The entries of a folder ("." for the current one); none when it cannot be read.
using FolderLister = std::function<std::vector<FolderEntry>(const std::string& folder)>;

// The whole line is the word to complete; a leading "~/" stands for home. Separators, drives and
// how names compare are the platform's (files/path_rules.h): on Windows "~\" and "C:\" work too,
// names match without regard to case and complete as they are on disk.
class PathCompleter {
 public:
  PathCompleter(FolderLister lister, std::string home);

  // What the line becomes after Tab (or Shift+Tab when backwards); nothing when
  // no name matches. One match completes fully, a folder with its separator; several
  // complete their longest common prefix, and once that adds nothing, each further
  // Tab gives the next match in name order (Shift+Tab the one before).
  std::optional<std::string> complete(const std::string& line, bool backwards);
  // Any other key ends a round of cycling.
  void reset();

 private:
  std::vector<std::string> matchingLines(const std::string& line, std::string& commonLine);
  std::string step(bool backwards);

  FolderLister lister_;
  std::string home_;
  std::vector<std::string> cycle_;  // each match as a whole line, in name order
  int index_ = -1;                  // the match shown, -1 before the first
  std::string lastLine_;            // the line this round last produced
};

}  // namespace torvin

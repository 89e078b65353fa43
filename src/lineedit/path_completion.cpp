// Tab completion of a typed file path: the matching names, their common prefix, and cycling.
#include "lineedit/path_completion.h"

#include <algorithm>
#include <utility>

#include "files/path_rules.h"

namespace torvin {
namespace {

// Dot names stay hidden until the typed name itself starts with a dot. An empty typed name matches
// every other entry.
bool offered(const FolderEntry& entry, const std::string& typed) {
  if (entry.name == "." || entry.name == "..") return false;
  if (matchingStartLength(typed, entry.name) != typed.size()) return false;
  return entry.name[0] != '.' || (!typed.empty() && typed[0] == '.');
}

// The folder part of the line: up to its last separator, or a drive alone ("C:").
std::size_t folderPartLength(const std::string& line) {
  const auto separator = std::find_if(line.rbegin(), line.rend(), isPathSeparator);
  // The reverse distance counts the separator too: "maps/a" gives 5, leaving "a" as the typed
  // name.
  if (separator == line.rend()) return driveLength(line);
  return static_cast<std::size_t>(line.rend() - separator);
}

// A bare "~" or "~name/" is not expanded, since a separator must follow the tilde directly.
bool startsAtHome(const std::string& folder) {
  return folder.size() >= 2 && folder[0] == '~' && isPathSeparator(folder[1]);
}

}  // namespace

PathCompleter::PathCompleter(FolderLister lister, std::string home)
    : lister_(std::move(lister)), home_(std::move(home)) {}

void PathCompleter::reset() {
  cycle_.clear();
  index_ = -1;
  lastLine_.clear();
}

// Sets commonLine only when something matches, so callers check the returned lines first.
std::vector<std::string> PathCompleter::matchingLines(const std::string& line,
                                                      std::string& commonLine) {
  std::string folderPart = line.substr(0, folderPartLength(line));
  std::string typed = line.substr(folderPart.size());
  std::string folder = folderPart.empty() ? "." : folderPart;
  // Only the folder to list is expanded; the results are built from folderPart and keep the "~" as
  // typed.
  if (startsAtHome(folder)) folder.replace(0, 1, home_);

  std::vector<FolderEntry> entries = lister_(folder);
  std::erase_if(entries, [&](const FolderEntry& e) { return !offered(e, typed); });
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return listedBefore(a.name, b.name);
  });

  std::vector<std::string> lines;
  std::size_t common = entries.empty() ? 0 : entries.front().name.size();
  for (const FolderEntry& e : entries) {
    lines.push_back(e.isFolder ? folderPart + e.name + folderSeparator() : folderPart + e.name);
    // Comparing with the first name is enough: for "map1", "maze1" and "maze2", common falls from
    // 4 to 2, giving "ma".
    common = std::min(common, matchingStartLength(entries.front().name, e.name));
  }
  if (!entries.empty()) commonLine = folderPart + entries.front().name.substr(0, common);
  return lines;
}

// Needs a non-empty cycle_, as count is the divisor below.
std::string PathCompleter::step(bool backwards) {
  int count = static_cast<int>(cycle_.size());
  if (index_ < 0) {
    index_ = backwards ? count - 1 : 0;
  } else {
    // Adding count - 1 steps back without going negative: with 3 matches, index 0 goes to 2.
    index_ = (index_ + (backwards ? count - 1 : 1)) % count;
  }
  lastLine_ = cycle_[index_];
  return lastLine_;
}

std::optional<std::string> PathCompleter::complete(const std::string& line, bool backwards) {
  // An edited line no longer equals lastLine_, so it starts a new search even without reset().
  if (!cycle_.empty() && line == lastLine_) return step(backwards);
  reset();
  std::string commonLine;
  std::vector<std::string> lines = matchingLines(line, commonLine);
  if (lines.empty()) return std::nullopt;
  // cycle_ stays empty here, so another Tab after a completed folder lists what is inside it.
  if (lines.size() == 1) return lines.front();
  cycle_ = std::move(lines);
  if (commonLine.size() > line.size()) {
    // index_ is still -1, so the next Tab gives the first match and Shift+Tab the last.
    lastLine_ = commonLine;
    return commonLine;
  }
  return step(backwards);
}

}  // namespace torvin

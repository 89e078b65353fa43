// Tab completion of a typed file path: the names in its folder that go on from what is typed.
#include "screens/path_completion.h"

#include <algorithm>
#include <utility>

#include "files/path_rules.h"

namespace torvin {
namespace {

// Completes a typed path by cutting the line after its last separator, listing the folder in front
// and keeping the names that go on from the rest. pathCompleter binds the lister and the home
// folder into a callable, and each call runs matchingLines afresh: it filters, sorts, then builds
// the full lines and the longest start they share.
bool offered(const FolderEntry& entry, const std::string& typed) {
  if (entry.name == "." || entry.name == "..") return false;
  if (matchingStartLength(typed, entry.name) != typed.size()) return false;
  return entry.name[0] != '.' || (!typed.empty() && typed[0] == '.');
}

// The folder part of the line: up to its last separator, or a drive alone ("C:").
std::size_t folderPartLength(const std::string& line) {
  const auto separator = std::find_if(line.rbegin(), line.rend(), isPathSeparator);
  if (separator == line.rend()) return driveLength(line);
  // The distance counts the separator too: "mazes/a" gives 6, so the folder part is "mazes/".
  return static_cast<std::size_t>(line.rend() - separator);
}

bool startsAtHome(const std::string& folder) {
  return folder.size() >= 2 && folder[0] == '~' && isPathSeparator(folder[1]);
}

Completions matchingLines(const std::string& line, const FolderLister& lister,
                          const std::string& home) {
  std::string folderPart = line.substr(0, folderPartLength(line));
  std::string typed = line.substr(folderPart.size());
  std::string folder = folderPart.empty() ? "." : folderPart;
  // Only the folder to list is expanded; folderPart keeps the "~", and the completed lines are
  // built from that.
  if (startsAtHome(folder)) folder.replace(0, 1, home);

  std::vector<FolderEntry> entries = lister(folder);
  std::erase_if(entries, [&](const FolderEntry& e) { return !offered(e, typed); });
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return listedBefore(a.name, b.name);
  });

  Completions found;
  // Measuring each name against the first is enough to find the shared start: "maze1.mz" and
  // "maze2.mz" bring it down to 4, for "maze".
  std::size_t common = entries.empty() ? 0 : entries.front().name.size();
  for (const FolderEntry& e : entries) {
    found.lines.push_back(e.isFolder ? folderPart + e.name + folderSeparator()
                                     : folderPart + e.name);
    common = std::min(common, matchingStartLength(entries.front().name, e.name));
  }
  // Without a match there is no front entry to read, so commonLine stays as it was made.
  if (!entries.empty()) found.commonLine = folderPart + entries.front().name.substr(0, common);
  return found;
}

}  // namespace

LineCompleter pathCompleter(FolderLister lister, std::string home) {
  return [lister = std::move(lister), home = std::move(home)](const std::string& line) {
    return matchingLines(line, lister, home);
  };
}

}  // namespace torvin

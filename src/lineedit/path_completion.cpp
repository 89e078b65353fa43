// Tab completion of a typed file path: the matching names, their common prefix, and cycling.
#include "lineedit/path_completion.h"

#include <algorithm>
#include <utility>

namespace torvin {
namespace {

std::size_t commonPrefixLength(const std::string& a, const std::string& b) {
  auto [ai, bi] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ai - a.begin());
}

bool offered(const FolderEntry& entry, const std::string& typed) {
  if (entry.name == "." || entry.name == "..") return false;
  if (entry.name.rfind(typed, 0) != 0) return false;
  return entry.name[0] != '.' || (!typed.empty() && typed[0] == '.');
}

}  // namespace

PathCompleter::PathCompleter(FolderLister lister, std::string home)
    : lister_(std::move(lister)), home_(std::move(home)) {}

void PathCompleter::reset() {
  cycle_.clear();
  index_ = -1;
  lastLine_.clear();
}

std::vector<std::string> PathCompleter::matchingLines(const std::string& line,
                                                      std::string& commonLine) {
  std::size_t slash = line.rfind('/');
  std::string folderPart = slash == std::string::npos ? "" : line.substr(0, slash + 1);
  std::string typed = line.substr(folderPart.size());
  std::string folder = folderPart.empty() ? "." : folderPart;
  if (folder.rfind("~/", 0) == 0) folder.replace(0, 1, home_);

  std::vector<FolderEntry> entries = lister_(folder);
  std::erase_if(entries, [&](const FolderEntry& e) { return !offered(e, typed); });
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });

  std::vector<std::string> lines;
  std::size_t common = entries.empty() ? 0 : entries.front().name.size();
  for (const FolderEntry& e : entries) {
    lines.push_back(folderPart + e.name + (e.isFolder ? "/" : ""));
    common = std::min(common, commonPrefixLength(entries.front().name, e.name));
  }
  if (!entries.empty()) commonLine = folderPart + entries.front().name.substr(0, common);
  return lines;
}

std::string PathCompleter::step(bool backwards) {
  int count = static_cast<int>(cycle_.size());
  if (index_ < 0) {
    index_ = backwards ? count - 1 : 0;
  } else {
    index_ = (index_ + (backwards ? count - 1 : 1)) % count;
  }
  lastLine_ = cycle_[index_];
  return lastLine_;
}

std::optional<std::string> PathCompleter::complete(const std::string& line, bool backwards) {
  if (!cycle_.empty() && line == lastLine_) return step(backwards);
  reset();
  std::string commonLine;
  std::vector<std::string> lines = matchingLines(line, commonLine);
  if (lines.empty()) return std::nullopt;
  if (lines.size() == 1) return lines.front();
  cycle_ = std::move(lines);
  if (commonLine.size() > line.size()) {
    lastLine_ = commonLine;
    return commonLine;
  }
  return step(backwards);
}

}  // namespace torvin

// Tab and Shift+Tab at a prompt: the common start of the matches, then each match in turn.
#include "lineedit/completion_cycle.h"

#include <utility>

namespace torvin {

// Tells a repeated Tab by comparing the line with the one last produced: if equal, it steps
// through the stored matches, otherwise it asks the completer afresh.
CompletionCycle::CompletionCycle(LineCompleter completer) : completer_(std::move(completer)) {}

void CompletionCycle::reset() {
  cycle_.clear();
  index_ = -1;
  lastLine_.clear();
}

std::string CompletionCycle::step(bool backwards) {
  int count = static_cast<int>(cycle_.size());
  if (index_ < 0) {
    index_ = backwards ? count - 1 : 0;
  } else {
    // Adding count - 1 steps back without a negative remainder: of 3 matches, 0 becomes 2.
    index_ = (index_ + (backwards ? count - 1 : 1)) % count;
  }
  lastLine_ = cycle_[index_];
  return lastLine_;
}

std::optional<std::string> CompletionCycle::complete(const std::string& line, bool backwards) {
  if (!cycle_.empty() && line == lastLine_) return step(backwards);
  reset();
  if (!completer_) return std::nullopt;
  Completions found = completer_(line);
  if (found.lines.empty()) return std::nullopt;
  if (found.lines.size() == 1) return found.lines.front();
  cycle_ = std::move(found.lines);
  // index_ stays -1 here, so the next Tab shows the first match, or the last when backwards.
  if (found.commonLine.size() > line.size()) {
    lastLine_ = std::move(found.commonLine);
    return lastLine_;
  }
  return step(backwards);
}

}  // namespace torvin

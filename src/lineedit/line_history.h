// The lines typed earlier at one kind of prompt, which Up and Down walk through.
#pragma once

#include <string>
#include <vector>

namespace torvin {

class LineHistory {
 public:
  // Oldest first.
  const std::vector<std::string>& lines() const { return lines_; }

  // A line accepted at the prompt; an empty one, or the same as the last, adds nothing.
  void remember(const std::string& line) {
    if (!line.empty() && (lines_.empty() || lines_.back() != line)) lines_.push_back(line);
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace torvin

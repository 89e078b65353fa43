// Tab and Shift+Tab at a prompt: the common start of the matches, then each match in turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lineedit/line_completion.h"

namespace torvin {

// One match completes fully. Several complete their common line, and once that adds nothing,
// each further Tab gives the next match in the completer's order (Shift+Tab the one before),
// round and round, until any other key ends the round.
class CompletionCycle {
 public:
  // An empty completer: Tab means nothing.
  explicit CompletionCycle(LineCompleter completer);

  bool completes() const { return static_cast<bool>(completer_); }
  // What the line becomes after Tab (or Shift+Tab when backwards); nothing when no match.
  std::optional<std::string> complete(const std::string& line, bool backwards);
  // Any other key ends a round of cycling.
  void reset();

 private:
  std::string step(bool backwards);

  LineCompleter completer_;
  std::vector<std::string> cycle_;  // each match as a whole line
  int index_ = -1;                  // the match shown, -1 before the first
  std::string lastLine_;            // the line this round last produced
};

}  // namespace torvin

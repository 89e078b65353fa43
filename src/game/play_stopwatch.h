// The time a game has been played: it runs from the first move and stands still at the quit
// question.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace torvin {

// Where the game reads the time: the console's active time, which already leaves out
// a suspended program, or a test's own clock.
using ActiveTimeSource = std::function<std::chrono::milliseconds()>;

class PlayStopwatch {
 public:
  explicit PlayStopwatch(ActiveTimeSource source);

  // Starts or resumes counting; nothing while it already counts.
  void run();
  // Stops counting and keeps what was counted; nothing while it is held.
  void hold();
  std::chrono::milliseconds counted() const;

 private:
  ActiveTimeSource source_;
  std::chrono::milliseconds counted_{0};
  std::optional<std::chrono::milliseconds> runningSince_;
};

}  // namespace torvin

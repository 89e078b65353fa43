// A monotonic clock that stands still while the process is stopped by Ctrl+Z.
#pragma once

#include <chrono>
#include <functional>

namespace torvin {

// Time that passes only while the program runs: a player who suspends the game
// to the shell has not been playing meanwhile.
class ActiveClock {
 public:
  using Reading = std::function<std::chrono::nanoseconds()>;

  // Reads the system's monotonic clock unless a test gives its own reading.
  explicit ActiveClock(Reading monotonic = {});

  std::chrono::milliseconds activeTime() const;
  // Runs stop, which returns once the process is continued, and leaves its span out.
  void leaveOut(const std::function<void()>& stop);

 private:
  Reading monotonic_;
  std::chrono::nanoseconds stopped_{0};
};

}  // namespace torvin

// A monotonic clock that stands still while the process is stopped by Ctrl+Z.
#include "terminal/active_clock.h"

#include <utility>

namespace torvin {

namespace {

std::chrono::nanoseconds steadyNow() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

ActiveClock::ActiveClock(Reading monotonic)
    : monotonic_(monotonic ? std::move(monotonic) : Reading(steadyNow)) {}

std::chrono::milliseconds ActiveClock::activeTime() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(monotonic_() - stopped_);
}

void ActiveClock::leaveOut(const std::function<void()>& stop) {
  const std::chrono::nanoseconds before = monotonic_();
  stop();
  stopped_ += monotonic_() - before;
}

}  // namespace torvin

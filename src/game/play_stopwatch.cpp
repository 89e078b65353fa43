// The time a game has been played: it runs from the first move and stands still at the quit
// question.
#include "game/play_stopwatch.h"

#include <utility>

namespace torvin {

PlayStopwatch::PlayStopwatch(ActiveTimeSource source) : source_(std::move(source)) {}

void PlayStopwatch::run() {
  if (!runningSince_) runningSince_ = source_();
}

void PlayStopwatch::hold() {
  if (!runningSince_) return;
  counted_ += source_() - *runningSince_;
  runningSince_.reset();
}

std::chrono::milliseconds PlayStopwatch::counted() const {
  return runningSince_ ? counted_ + (source_() - *runningSince_) : counted_;
}

}  // namespace torvin

// The active clock: time spent stopped by Ctrl+Z is left out, time spent running counts.
#include "terminal/active_clock.h"

#include <gtest/gtest.h>

namespace torvin {
namespace {

using namespace std::chrono_literals;

TEST(ActiveClockTest, LeavesOutEachSpanSpentStopped) {
  std::chrono::nanoseconds now = 5s;
  ActiveClock clock([&now] { return now; });
  EXPECT_EQ(clock.activeTime(), 5000ms);
  now += 2s;
  clock.leaveOut([&now] { now += 100s; });
  now += 1500ms;
  EXPECT_EQ(clock.activeTime(), 8500ms);
  clock.leaveOut([&now] { now += 7s; });
  EXPECT_EQ(clock.activeTime(), 8500ms);
}

TEST(ActiveClockTest, TheSystemClockNeverRunsBackwards) {
  ActiveClock clock;
  std::chrono::milliseconds first = clock.activeTime();
  EXPECT_GE(clock.activeTime(), first);
}

}  // namespace
}  // namespace torvin

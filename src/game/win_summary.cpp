// The line after a win: the moves made, the shortest way and the time taken.
#include "game/win_summary.h"

#include <algorithm>
#include <cstdio>

namespace torvin {

namespace {

std::string clockText(std::chrono::milliseconds taken) {
  const long long seconds =
      std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(taken).count());
  const long long hours = seconds / 3600;
  char text[32];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, seconds / 60 % 60, seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
  }
  return text;
}

}  // namespace

std::string winSummary(int moves, int shortestWay, std::chrono::milliseconds taken) {
  return "Moves " + std::to_string(moves) + ", shortest way " + std::to_string(shortestWay) +
         ", time " + clockText(taken);
}

}  // namespace torvin

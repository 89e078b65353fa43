// The line after a win: the moves made, the shortest way and the time taken.
#pragma once

#include <chrono>
#include <string>

namespace torvin {

// Plain ASCII, so every rendition shows the same bytes, e.g.
// "Moves 57, shortest way 41, time 0:42"; the time as m:ss, from one hour h:mm:ss.
std::string winSummary(int moves, int shortestWay, std::chrono::milliseconds taken);

}  // namespace torvin

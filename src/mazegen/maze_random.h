// Seeded random draws for maze generation that give the same values with any standard library.
#pragma once

#include <cstdint>
#include <random>

namespace torvin {

// Wraps std::mt19937_64, whose raw output the language fixes, and maps it to ranges itself:
// the standard distributions may differ between library vendors, and a seed must name one maze.
class MazeRandom {
 public:
  explicit MazeRandom(std::uint64_t seed) : engine_(seed) {}

  // A value in 0 .. bound - 1, each equally likely; bound must be positive.
  std::uint64_t below(std::uint64_t bound);

  // True with a chance of percent in 100.
  bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace torvin

// Seeded random draws for maze generation that give the same values with any standard library.
#include "mazegen/maze_random.h"

namespace torvin {

std::uint64_t MazeRandom::below(std::uint64_t bound) {
  // Draws under 2^64 mod bound would make the low values likelier; rejecting them keeps
  // every value equally likely.
  const std::uint64_t biasedBelow = (0 - bound) % bound;
  std::uint64_t draw = engine_();
  while (draw < biasedBelow) {
    draw = engine_();
  }
  return draw % bound;
}

}  // namespace torvin

// The longest lines the line editor takes.
#pragma once

#include <cstddef>

namespace torvin {

// In bytes, as many as the longest name a file system takes, and the longest path a maze is
// saved under on Windows (files/path_rules.h): the prompts ask for names to save under.
inline constexpr std::size_t kMaxLineLength = 255;

// In bytes, at the file prompts, which take a maze's share code or a link to one as well as a
// path: room for the code of any maze the game writes (about 11,000 characters for a generated
// 276 x 276 maze, 19,100 for one of random cells, the worst to compress) with a link's address
// before it.
inline constexpr std::size_t kMaxCodeLineLength = std::size_t{64} * 1024;

}  // namespace torvin

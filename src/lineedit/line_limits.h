// The longest line the line editor takes.
#pragma once

#include <cstddef>

namespace torvin {

// In bytes, as many as the longest path (kMaxPathBytes in files/path_rules.h): the prompts ask
// for paths and for names to save under, and a line holds what a path may.
inline constexpr std::size_t kMaxLineLength = 255;

}  // namespace torvin

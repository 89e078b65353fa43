// The longest typed line: what fits a 256-byte buffer with its terminating zero.
#pragma once

#include <cstddef>

namespace torvin {

inline constexpr std::size_t kMaxLineLength = 255;

}  // namespace torvin

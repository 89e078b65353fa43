// The code points not one column wide, in a table generated at build time from the Unicode data.
#pragma once

#include <cstdint>
#include <span>

namespace torvin {

enum class WidthClass : std::uint8_t {
  Zero,       // combining marks, default-ignorable characters, Hangul vowel and final jamo
  Wide,       // East Asian wide and full-width characters and emoji shown as emoji
  Ambiguous,  // East Asian ambiguous: one column or two, as the terminal is set up
};

struct WidthRange {
  char32_t first;
  char32_t last;
  WidthClass widthClass;
};

// Sorted, not overlapping; a code point in none of them is one column wide.
std::span<const WidthRange> widthRanges();

}  // namespace torvin

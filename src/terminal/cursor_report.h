// The terminal's answer to the cursor-position query, found among the bytes typed meanwhile.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvin {

// Asks where the cursor is; the terminal answers ESC [ row ; column R as input.
inline constexpr std::string_view kCursorQuery = "\x1b[6n";

// Takes the first whole answer out of bytes and gives its column; the keys typed before
// and after it stay. Nothing while no whole answer has arrived.
std::optional<int> takeCursorColumn(std::string& bytes);

}  // namespace torvin

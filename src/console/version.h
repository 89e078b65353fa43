// The version text that the menu screens and the file prompt show under their first line.
#pragma once

#include <string_view>

namespace torvin {

inline constexpr std::string_view kVersionText = "Ver 1.10b";

}  // namespace torvin

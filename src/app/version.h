// The version text that the menu screens and the file prompt show under their first line.
#pragma once

#include <string_view>

namespace torvin {

// TORVIN_VERSION comes from the build, which gives the same version to the package.
inline constexpr std::string_view kVersionText = "Ver " TORVIN_VERSION;

}  // namespace torvin

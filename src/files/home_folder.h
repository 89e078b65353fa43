// The user's home folder: where "~/" points.
#pragma once

#include <string>

namespace torvin {

// The home folder without a trailing separator; "" when the system does not know it.
std::string homeFolder();

// A typed path with a leading "~" or "~/" (on Windows also "~\") pointing into the home
// folder; any other path unchanged.
std::string expandHome(std::string path);

}  // namespace torvin

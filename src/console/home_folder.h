// The user's home folder: where "~/" points and where saved mazes go.
#pragma once

#include <string>

namespace torvin {

// The home folder without a trailing separator; "" when the system does not know it.
std::string homeFolder();

// A typed path with a leading "~" or "~/" (on Windows also "~\") pointing into the home
// folder; any other path unchanged.
std::string expandHome(std::string path);

// The folder saved mazes go into, ending in a separator: "map" in the home folder, or
// on Windows "C:\map\" as the game was designed; "" when there is none.
std::string saveFolder();

}  // namespace torvin

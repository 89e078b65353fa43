// The user's home folder: where "~/" points and where saved mazes go.
#pragma once

#include <string>

namespace torvin {

// From HOME, else from the user database; "" when neither knows it.
std::string homeFolder();

}  // namespace torvin

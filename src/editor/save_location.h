// Where saved mazes go: the save folder ("map" in the home folder) with the typed name behind it.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

// The folder saved mazes go into on this platform, ending in a separator: "map" in the home
// folder, on Windows "C:\map\" whoever the user is; "" when there is none.
std::string systemSaveFolder();

inline constexpr std::string_view kNoHomeFolder = "No home folder";

// The name goes behind the save folder (ending in a separator) as typed, a "\" taken as "/",
// so a name with separators names a file in a subfolder. A path longer than the system takes
// is refused (files/path_rules.h), as is every name when there is no save folder (""), and a
// path that names no file on this system (a device name or a stray ':' on Windows).
Result<std::string> saveLocationFor(std::string_view saveFolder, std::string_view name);

}  // namespace torvin

// Where saved mazes go: the save folder ("map" in the home folder) with the typed name behind it.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// The save path for a typed name, or the reason there is none.
struct SaveLocation {
  std::string path;
  std::string error;
};

inline constexpr std::string_view kNoHomeFolder = "No home folder";

// The name goes behind the save folder ("<home>/map/", on Windows "C:\map\") as typed,
// a "\" taken as "/", so a name with separators names a file in a subfolder. A path
// over 255 bytes is refused.
SaveLocation saveLocationFor(std::string_view name);

}  // namespace torvin

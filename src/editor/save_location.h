// Where saved mazes go: the save folder ("map" in the home folder) with the typed name behind it.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

// The folder saved mazes go into, ending in a separator: "map" in the home folder, or
// on Windows "C:\map\" as the game was designed; "" when there is none.
std::string saveFolder();
// The same, as this platform gives it, whatever a SaveFolderRedirect says.
std::string systemSaveFolder();

// Points saveFolder() at `folder` (ending in a separator) while the object lives, so that tests
// keep their saves in a temporary folder of their own; Windows has no HOME to point elsewhere.
class SaveFolderRedirect {
 public:
  explicit SaveFolderRedirect(std::string folder);
  ~SaveFolderRedirect();
  SaveFolderRedirect(const SaveFolderRedirect&) = delete;
  SaveFolderRedirect& operator=(const SaveFolderRedirect&) = delete;
};

inline constexpr std::string_view kNoHomeFolder = "No home folder";

// The name goes behind the save folder ("<home>/map/", on Windows "C:\map\") as typed,
// a "\" taken as "/", so a name with separators names a file in a subfolder. A path
// over 255 bytes is refused, as is every name when there is no save folder, and a path that
// names no file on this system (a device name or a stray ':' on Windows).
Result<std::string> saveLocationFor(std::string_view name);

}  // namespace torvin

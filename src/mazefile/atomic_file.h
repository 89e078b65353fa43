// Replacing a file's contents all at once, so a failed write never damages the old file.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// Writes `contents` to a temporary file beside `path` and renames it over `path` once it is
// complete and on disk; creates missing parent folders. A new file gets 0666 less the umask,
// a replaced one keeps its mode. Gives "" on success, else the system's error text.
std::string replaceFileContents(const std::string& path, std::string_view contents);

}  // namespace torvin

// Writing a file all at once, over an old one or under a free name, so a failed write damages
// nothing.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// Writes `contents` to a temporary file beside `path` and renames it over `path` once it is
// complete and on disk; creates missing parent folders. A new file gets 0666 less the umask,
// a replaced one keeps its mode. Gives "" on success, else the system's error text.
std::string replaceFileContents(const std::string& path, std::string_view contents);

// The path of a file created, or the system's error text.
struct FileCreated {
  std::string path;
  std::string error;
};

// Writes `contents` as replaceFileContents does, then gives the complete file the first name
// of folder/stem + extension, folder/stem-2 + extension, stem-3 ... that does not exist yet.
// Never replaces a file, even one that appears meanwhile; creates missing folders.
FileCreated createUnderFreeName(const std::string& folder, std::string_view stem,
                                std::string_view extension, std::string_view contents);

}  // namespace torvin

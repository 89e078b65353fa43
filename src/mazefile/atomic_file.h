// Replacing a file's contents all at once, so a failed write never damages the old file.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// Whether `path` names an existing regular file, through symbolic links: one a save would replace.
bool isExistingFile(const std::string& path);

// Writes `contents` to a temporary file beside `path` and renames it over `path` once it is
// complete and on disk; creates missing parent folders. A symbolic link is written through: the
// file it points to is replaced in its own folder and the link stays. An existing file is
// replaced only if it could be opened for writing, and keeps its owner (where allowed) and its
// permission bits; a new file gets 0666 less the umask. Gives "" on success, else the reason.
std::string replaceFileContents(const std::string& path, std::string_view contents);

}  // namespace torvin

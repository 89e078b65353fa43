// Writing a file all at once, over an old one or under a free name, so a failed write damages
// nothing.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

// Creates the folder (with a trailing separator or not) when it is missing, inside a parent that
// must be there already: the save folder is made in the home folder, never the home folder with
// it. A folder there, or a link to one, will do; anything else is "Not a directory".
Result<> makeFolder(const std::string& folder);

// Whether `path` names an existing regular file, through symbolic links: one a save would replace.
bool isExistingFile(const std::string& path);

// Whether anything has the name `path`, so that a new file cannot take it: a file, a folder, a
// named pipe, a link (not followed: a dangling one has its name too), on Windows a device. A
// path that cannot be looked at (its folder is missing, say) has no taker.
bool isNameTaken(const std::string& path);

// Writes `contents` to a temporary file beside `path` and renames it over `path` once it is
// complete and on disk; creates missing parent folders. A symbolic link is written through: the
// file it points to is replaced in its own folder and the link stays. An existing file is
// replaced only if it could be opened for writing, and keeps its owner (where allowed) and its
// permission bits; a new file gets 0666 less the umask. A failure gives the system's reason.
Result<> replaceFileContents(const std::string& path, std::string_view contents);

// What a write of a new file found at its name.
enum class NewFileOutcome {
  Created,
  NameTaken,  // a file has that name (it may have appeared meanwhile): nothing was written
};

// Writes `contents` as replaceFileContents does, to a file that does not exist yet: the complete
// file gets its name only if no file has it by then, so a file that appeared meanwhile is never
// replaced. Something there that a save could not replace (a folder, say) is a failure.
Result<NewFileOutcome> createFileContents(const std::string& path, std::string_view contents);

// Who may read a new file: whoever its mode lets, 0666 less the umask as for any program's new
// file; or its owner alone, 0600 less the umask, for a file kept in a folder others share (on
// Windows a new file takes its folder's permissions either way: the folder for temporary files
// is the user's own there).
enum class NewFileAccess { AsUsual, OwnerOnly };

// Writes `contents` as replaceFileContents does, then gives the complete file the first name
// of folder/stem + extension, folder/stem-2 + extension, stem-3 ... that does not exist yet.
// Never replaces a file, even one that appears meanwhile; creates the folder as makeFolder does.
// Gives the path of the file created, in the system's own separators.
Result<std::string> createUnderFreeName(const std::string& folder, std::string_view stem,
                                        std::string_view extension, std::string_view contents,
                                        NewFileAccess access = NewFileAccess::AsUsual);

}  // namespace torvin

// How this platform reads a typed path: what separates folders, what names a drive, how names
// compare, and which paths never name a file.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/result.h"

namespace torvin {

// Whether `c` separates folders in a typed path: "/", on Windows "\" too.
bool isPathSeparator(char c);

// What follows a folder's name when a path to it is completed: "/", on Windows "\".
char folderSeparator();

// How many bytes at the start of `path` name a drive with no separator after it yet ("C:" on
// Windows); 0 when none does, and always elsewhere.
std::size_t driveLength(std::string_view path);

// How many bytes at the start of `name` match the start of `other` as the file system compares
// names: byte for byte, on Windows whole characters without regard to case.
std::size_t matchingStartLength(std::string_view name, std::string_view other);

// Whether the name `a` is listed before `b`: byte order, on Windows without regard to case first.
bool listedBefore(std::string_view a, std::string_view b);

// Refuses a path longer than this system takes, as "File name too long": on Windows one of more
// than 255 bytes (what fits a 256-byte buffer with its terminating zero); elsewhere a name
// between separators of more than 255 bytes, or a path of more than 4,095 (its buffer of 4,096).
Result<> checkPathLength(std::string_view path);

// Refuses a path the system would take for something other than a file (on Windows a device
// name such as "con" or "com1.mz", a ':' that is not a drive's), with the reason to show.
Result<> checkFilePath(std::string_view path);

}  // namespace torvin

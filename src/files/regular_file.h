// Reading a file that must be a regular one: a path to a named pipe, a device or a folder is
// refused without waiting on it or acting on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

// Takes the next bytes of the file; false once it needs no more.
using ChunkTaker = std::function<bool(std::string_view chunk)>;

// Hands the file's bytes to `take` chunk by chunk until it has enough or the file ends. A
// failure is worded as system_error.h words it: "File not found" for a missing file, "Is a
// directory", kNotARegularFile, or the system's reason.
Result<> readRegularFile(const std::string& path, const ChunkTaker& take);

}  // namespace torvin

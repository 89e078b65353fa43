// What the file named with -o is, as the platform finds it: a file to write whole, or a stream
// that takes the bytes as they come.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

enum class OutputPlace {
  File,    // a file, or a name for a new one, in a folder that exists
  Stream,  // a device (/dev/null, a terminal) or a named pipe, written in place
};

// Refused with the system's reason when the folder it would be in does not exist or is no
// folder: the tool makes no folders.
Result<OutputPlace> outputPlaceOf(const std::string& path);

// Writes all the bytes to the stream at `path`.
Result<> writeToStream(const std::string& path, std::string_view bytes);

}  // namespace torvin

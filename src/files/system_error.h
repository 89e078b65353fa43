// The words shown for a system error, the same on every platform.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

// The system's text for an errno value, e.g. "Permission denied" for EACCES.
std::string systemErrorText(int error);

// A failure worded as systemErrorText words it.
Failure systemFailure(int error);

// Why something that is not a regular file (a named pipe, a device, a socket) is not read or
// replaced.
inline constexpr std::string_view kNotARegularFile = "Not a regular file";

// Why a file could not be opened: "File not found" when it is missing, else the system's text.
std::string openFailureText(int error);

}  // namespace torvin

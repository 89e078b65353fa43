// The paths that Windows takes for a device or a file's stream instead of a file, told apart
// without asking the system, so that every build can check the rules.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/result.h"

namespace torvin {

inline constexpr std::string_view kReservedDeviceName = "Reserved device name";
inline constexpr std::string_view kColonInName = "Colon in a file name";
inline constexpr std::string_view kDevicePath = "Device path, not a file";

// 2 when the path starts with a drive letter and its colon ("C:", "d:"), else 0.
std::size_t windowsDriveLength(std::string_view path);

// Refuses, with one of the reasons above, a path with a device name as any of its names ("con",
// "NUL.mz", "com1 .txt", "lpt9.", "conout$"), a ':' other than a drive's (which would name a
// stream of a file on NTFS), or a start in the device namespace ("\\.\", "\\?\").
Result<> checkWindowsFilePath(std::string_view path);

}  // namespace torvin

// The words shown for a system error, the same on every platform.
#pragma once

#include <string>

namespace torvin {

// The system's text for an errno value, e.g. "Permission denied" for EACCES.
std::string systemErrorText(int error);

// Why a file could not be opened: "File not found" when it is missing, else the system's text.
std::string openFailureText(int error);

}  // namespace torvin

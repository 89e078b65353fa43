// Windows error codes as errno values, so that failures read the same as on other systems.
#pragma once

#include "base/result.h"

namespace torvin {

// The errno value that stands for a Windows error code ("No such file or directory",
// "Permission denied" ...).
int errnoForWindowsError(unsigned long error);

// A failure for a Windows error code, worded as systemFailure words its errno value.
Failure windowsFailure(unsigned long error);

}  // namespace torvin

// What the Windows file calls need from a path typed in the program: UTF-16, and errors as errno.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// The path in UTF-16 for the wide file calls. Paths are typed in the console's
// encoding: code page 949 when the console shows it, else UTF-8.
std::wstring widePath(std::string_view path);

// The errno value that stands for a Windows error code, so that failures read the
// same as on other systems ("No such file or directory", "Permission denied").
int errnoForWindowsError(unsigned long error);

}  // namespace torvin

// The words shown for a system error, the same on every platform.
#include "files/system_error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace torvin {

namespace {

// The errors a maze file's path or folder commonly meets, worded alike whatever the C library
// would say; any other error is left to the library.
constexpr std::array<std::pair<int, const char*>, 14> kErrorTexts{{
    {ENOENT, "No such file or directory"},
    {EACCES, "Permission denied"},
    {EPERM, "Operation not permitted"},
    {ELOOP, "Too many levels of symbolic links"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {ENAMETOOLONG, "File name too long"},
    {ENOSPC, "No space left on device"},
    {EFBIG, "File too large"},
    {EEXIST, "File exists"},
    {EROFS, "Read-only file system"},
    {EIO, "Input/output error"},
    {EMFILE, "Too many open files"},
    {EBUSY, "Device or resource busy"},
}};

}  // namespace

std::string systemErrorText(int error) {
  for (const auto& [code, text] : kErrorTexts) {
    if (code == error) return text;
  }
  return std::strerror(error);
}

Failure systemFailure(int error) {
  return Failure{systemErrorText(error)};
}

std::string openFailureText(int error) {
  return error == ENOENT ? "File not found" : systemErrorText(error);
}

}  // namespace torvin

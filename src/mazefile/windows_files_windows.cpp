// What the Windows file calls need from a path typed in the program: UTF-16, and errors as errno.
#include "mazefile/windows_files.h"

#include <windows.h>

#include <cerrno>

namespace torvin {

namespace {

constexpr UINT kKoreanCodePage = 949;

// The console switches its output to UTF-8 unless it shows code page 949, and
// typed lines come in the same encoding as the output.
UINT typedCodePage() {
  return GetConsoleOutputCP() == kKoreanCodePage ? kKoreanCodePage : CP_UTF8;
}

}  // namespace

std::wstring widePath(std::string_view path) {
  if (path.empty()) return {};
  const UINT codePage = typedCodePage();
  const int size = static_cast<int>(path.size());
  const int length = MultiByteToWideChar(codePage, 0, path.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, 0, path.data(), size, wide.data(), length);
  return wide;
}

int errnoForWindowsError(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_READY:
    case ERROR_BUSY:
      return EBUSY;
    default:
      return EIO;
  }
}

}  // namespace torvin

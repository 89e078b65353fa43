// Windows error codes as errno values, so that failures read the same as on other systems.
#include "files/windows_errors.h"

#include <windows.h>

#include <cerrno>

#include "files/system_error.h"

namespace torvin {

// Several codes share one errno value, so the exact Windows cause cannot be recovered from the
// result.
int errnoForWindowsError(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    // A name Windows cannot accept counts as missing, so readRegularFile reports "File not found"
    // for it.
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    // A file another program holds open reads as "Permission denied", not as busy.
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
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_READY:
    case ERROR_BUSY:
      return EBUSY;
    default:
      // Codes not listed above, even success, end here as "Input/output error".
      return EIO;
  }
}

Failure windowsFailure(unsigned long error) {
  // Passing through errno picks the shared wording: ERROR_DISK_FULL becomes ENOSPC, then "No space
  // left on device".
  return systemFailure(errnoForWindowsError(error));
}

}  // namespace torvin

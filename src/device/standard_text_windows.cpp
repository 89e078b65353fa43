// Text written on the standard output or standard error without opening the console (Windows).
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "device/standard_text.h"
#include "text/windows_text.h"

namespace torvin {

int writeStandardText(StandardStream stream, std::string_view text) {
  const bool output = stream == StandardStream::Output;
  HANDLE handle = GetStdHandle(output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    // The console would read the bytes in its own code page, which need not be the program's.
    const std::wstring wide = wideText(text);
    DWORD written = 0;
    const BOOL done =
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return done && written == wide.size() ? 0 : EIO;
  }
  std::FILE* file = output ? stdout : stderr;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
    return errno != 0 ? errno : EIO;
  }
  return 0;
}

}  // namespace torvin

// Reading a file that must be a regular one, never waiting on a pipe or acting on a device
// (Windows).
#include <windows.h>

#include <array>
#include <cerrno>

#include "files/path_rules.h"
#include "files/regular_file.h"
#include "files/system_error.h"
#include "files/windows_errors.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

constexpr DWORD kReadChunkBytes = DWORD{64} * 1024;

Result<> feedFile(HANDLE file, const ChunkTaker& take) {
  std::array<char, kReadChunkBytes> chunk;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk.data(), kReadChunkBytes, &got, nullptr)) {
      return windowsFailure(GetLastError());
    }
    if (got == 0 || !take(std::string_view(chunk.data(), got))) return {};
  }
}

}  // namespace

Result<> readRegularFile(const std::string& path, const ChunkTaker& take) {
  if (Result<> usable = checkFilePath(path); !usable.ok()) return usable;
  const std::wstring wide = wideText(path);
  if (wide.empty()) return Failure{openFailureText(ENOENT)};
  // A folder is told apart before opening; devices reached by other names and pipes open
  // without waiting and are refused before anything is read from them.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return systemFailure(EISDIR);
  }
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return Failure{openFailureText(errnoForWindowsError(GetLastError()))};
  }
  Result<> read = Failure{std::string(kNotARegularFile)};
  if (GetFileType(file) == FILE_TYPE_DISK) read = feedFile(file, take);
  CloseHandle(file);
  return read;
}

}  // namespace torvin

// What -o names on Windows, and writing to the null device in place.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cwctype>

#include "files/system_error.h"
#include "files/windows_errors.h"
#include "mazetool/output_place.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

// The null device by its own name, or by the name scripts from other systems give it.
bool isNullDevice(std::wstring path) {
  std::transform(path.begin(), path.end(), path.begin(),
                 [](wchar_t c) { return std::towlower(c); });
  return path == L"nul" || path == L"/dev/null";
}

// The folder part of a path, without its last separator; a drive's root keeps its separator.
std::wstring folderOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) {
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  }
  if (slash == 0 || (slash == 2 && path[1] == L':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

}  // namespace

Result<OutputPlace> outputPlaceOf(const std::string& path) {
  const std::wstring wide = wideText(path);
  if (isNullDevice(wide)) return OutputPlace::Stream;
  if (GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES) return OutputPlace::File;
  const DWORD error = GetLastError();
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
    return OutputPlace::File;  // the write says what is wrong
  }
  const DWORD folder = GetFileAttributesW(folderOf(wide).c_str());
  if (folder == INVALID_FILE_ATTRIBUTES) return windowsFailure(GetLastError());
  if ((folder & FILE_ATTRIBUTE_DIRECTORY) == 0) return systemFailure(ENOTDIR);
  return OutputPlace::File;
}

Result<> writeToStream(const std::string& /*path*/, std::string_view bytes) {
  const HANDLE device = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (device == INVALID_HANDLE_VALUE) return windowsFailure(GetLastError());
  DWORD written = 0;
  const bool wrote =
      bytes.empty() ||
      WriteFile(device, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  const DWORD error = GetLastError();
  CloseHandle(device);
  if (!wrote) return windowsFailure(error);
  return {};
}

}  // namespace torvin

// How a typed path is read on Windows: "\" and "/" separate, a drive letter starts a path, names
// compare without regard to case, and device names are no files.
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "files/path_rules.h"
#include "files/system_error.h"
#include "files/windows_names.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

// The longest path a maze is saved under, in bytes: what fits a 256-byte buffer with its
// terminating zero, within the system's own 260 characters.
constexpr std::size_t kMaxPathBytes = 255;

// As the file system compares names: by the system's upper-case table, not by a language's.
int compareIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE);
}

std::wstring lowerCase(const std::wstring& text) {
  std::wstring lower(text.size(), L'\0');
  const int length = static_cast<int>(text.size());
  if (length == 0 || LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.data(), length,
                                   lower.data(), length, nullptr, nullptr, 0) != length) {
    return text;
  }
  return lower;
}

std::size_t matchingBytes(std::string_view name, std::string_view other) {
  auto [end, ignored] = std::mismatch(name.begin(), name.end(), other.begin(), other.end());
  return static_cast<std::size_t>(end - name.begin());
}

}  // namespace

bool isPathSeparator(char c) {
  return c == '\\' || c == '/';
}

char folderSeparator() {
  return '\\';
}

std::size_t driveLength(std::string_view path) {
  return windowsDriveLength(path);
}

// Compared as UTF-16, then measured back in the program's bytes; a name that does not convert
// both ways (not valid in its encoding) is compared byte for byte.
std::size_t matchingStartLength(std::string_view name, std::string_view other) {
  const std::wstring a = wideText(name);
  const std::wstring b = wideText(other);
  std::size_t count = 0;
  while (count < a.size() && count < b.size() &&
         compareIgnoringCase(std::wstring_view(a).substr(count, 1),
                             std::wstring_view(b).substr(count, 1)) == CSTR_EQUAL) {
    ++count;
  }
  if (count > 0 && count < a.size() && IS_HIGH_SURROGATE(a[count - 1])) --count;
  const std::string start = narrowText(std::wstring_view(a).substr(0, count));
  if (name.substr(0, start.size()) == start) return start.size();
  return matchingBytes(name, other);
}

// In lower case, so that "_" and digits come before letters, as byte order has them.
bool listedBefore(std::string_view a, std::string_view b) {
  const std::wstring lowerA = lowerCase(wideText(a));
  const std::wstring lowerB = lowerCase(wideText(b));
  return lowerA == lowerB ? a < b : lowerA < lowerB;
}

Result<> checkPathLength(std::string_view path) {
  if (path.size() > kMaxPathBytes) return systemFailure(ENAMETOOLONG);
  return {};
}

Result<> checkFilePath(std::string_view path) {
  return checkWindowsFilePath(path);
}

}  // namespace torvin

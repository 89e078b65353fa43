// How a typed path is read on POSIX systems: "/" alone separates, names compare byte for byte.
#include <algorithm>

#include "files/path_rules.h"

namespace torvin {

bool isPathSeparator(char c) {
  return c == '/';
}

char folderSeparator() {
  return '/';
}

std::size_t driveLength(std::string_view /*path*/) {
  return 0;
}

std::size_t matchingStartLength(std::string_view name, std::string_view other) {
  auto [end, ignored] = std::mismatch(name.begin(), name.end(), other.begin(), other.end());
  return static_cast<std::size_t>(end - name.begin());
}

bool listedBefore(std::string_view a, std::string_view b) {
  return a < b;
}

Result<> checkFilePath(std::string_view /*path*/) {
  return {};
}

}  // namespace torvin

// How a typed path is read on POSIX systems: "/" alone separates, names compare byte for byte.
#include <algorithm>
#include <cerrno>

#include "files/path_rules.h"
#include "files/system_error.h"

namespace torvin {

namespace {

// NAME_MAX and PATH_MAX (less its terminating zero) as Linux has them, the least of the systems
// and file systems a maze is saved on here.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxPathBytes = 4095;

}  // namespace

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

Result<> checkPathLength(std::string_view path) {
  if (path.size() > kMaxPathBytes) return systemFailure(ENAMETOOLONG);
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end - start > kMaxNameBytes) return systemFailure(ENAMETOOLONG);
    start = end + 1;
  }
  return {};
}

Result<> checkFilePath(std::string_view /*path*/) {
  return {};
}

}  // namespace torvin

// The paths that Windows takes for a device or a file's stream instead of a file.
#include "files/windows_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace torvin {

namespace {

constexpr std::array<std::string_view, 6> kDeviceNames{"CON", "PRN",    "AUX",
                                                       "NUL", "CONIN$", "CONOUT$"};
// COM1 to COM9 and LPT1 to LPT9; Windows also counts the Latin-1 superscripts, in UTF-8 here.
constexpr std::array<std::string_view, 2> kNumberedDevices{"COM", "LPT"};
constexpr std::array<std::string_view, 3> kSuperscriptDigits{"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

char asciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiUpper(x) == asciiUpper(y);
         });
}

bool isDeviceNumber(std::string_view digit) {
  if (digit.size() == 1) return digit[0] >= '1' && digit[0] <= '9';
  return std::find(kSuperscriptDigits.begin(), kSuperscriptDigits.end(), digit) !=
         kSuperscriptDigits.end();
}

// Windows compares device names with what comes before the first dot, less trailing spaces:
// "nul.mz", "nul .mz" and "nul..." are all the device.
bool isDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ')
    stem.remove_suffix(1);
  for (std::string_view device : kDeviceNames) {
    if (sameIgnoringAsciiCase(stem, device)) return true;
  }
  if (stem.size() < 4) return false;
  return std::any_of(
      kNumberedDevices.begin(), kNumberedDevices.end(), [stem](std::string_view device) {
        return sameIgnoringAsciiCase(stem.substr(0, 3), device) && isDeviceNumber(stem.substr(3));
      });
}

bool inDeviceNamespace(std::string_view path) {
  return path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) &&
         (path[2] == '.' || path[2] == '?') && isSeparator(path[3]);
}

}  // namespace

std::size_t windowsDriveLength(std::string_view path) {
  const bool letter = !path.empty() && asciiUpper(path[0]) >= 'A' && asciiUpper(path[0]) <= 'Z';
  return letter && path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

Result<> checkWindowsFilePath(std::string_view path) {
  if (inDeviceNamespace(path)) return Failure{std::string(kDevicePath)};
  path.remove_prefix(windowsDriveLength(path));
  if (path.find(':') != std::string_view::npos) return Failure{std::string(kColonInName)};
  while (!path.empty()) {
    const std::size_t length = std::min(path.find_first_of("\\/"), path.size());
    if (isDeviceName(path.substr(0, length))) return Failure{std::string(kReservedDeviceName)};
    path.remove_prefix(std::min(length + 1, path.size()));
  }
  return {};
}

}  // namespace torvin

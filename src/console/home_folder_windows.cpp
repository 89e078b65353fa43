// The user's home folder: where "~\" points and where saved mazes go (Windows).
#include <windows.h>  // first: the other two build on it

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>

#include "console/home_folder.h"

namespace torvin {

namespace {

constexpr UINT kKoreanCodePage = 949;

// Text for the screen and for typed paths: code page 949 when the console shows it,
// else UTF-8, which the console is switched to.
std::string narrowText(const wchar_t* wide) {
  const UINT codePage = GetConsoleOutputCP() == kKoreanCodePage ? kKoreanCodePage : CP_UTF8;
  const int length = WideCharToMultiByte(codePage, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, wide, -1, text.data(), length, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  return text;
}

std::string profileFolder() {
  PWSTR folder = nullptr;
  std::string path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &folder))) {
    path = narrowText(folder);
  }
  CoTaskMemFree(folder);
  return path;
}

}  // namespace

std::string homeFolder() {
  if (std::string profile = profileFolder(); !profile.empty()) return profile;
  if (const wchar_t* profile = _wgetenv(L"USERPROFILE"); profile != nullptr) {
    return narrowText(profile);
  }
  return "";
}

std::string expandHome(std::string path) {
  const bool home = path == "~" || path.rfind("~/", 0) == 0 || path.rfind("~\\", 0) == 0;
  if (home) path.replace(0, 1, homeFolder());
  return path;
}

std::string saveFolder() {
  return "C:\\map\\";
}

}  // namespace torvin

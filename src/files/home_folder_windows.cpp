// The user's home folder: where "~\" points (Windows).
#include <windows.h>  // first: the other two build on it

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>

#include "files/home_folder.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

std::string profileFolder() {
  PWSTR folder = nullptr;
  std::string path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &folder))) {
    path = narrowText(folder);
  }
  // Runs after failure too, as the shell call requires; freeing null does nothing, and by now the
  // path has been converted into a string of its own.
  CoTaskMemFree(folder);
  return path;
}

}  // namespace

std::string homeFolder() {
  if (std::string profile = profileFolder(); !profile.empty()) return profile;
  // Consulted only when the shell call failed or gave an empty path.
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

}  // namespace torvin

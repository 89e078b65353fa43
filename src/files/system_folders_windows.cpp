// The folders besides the home folder where the system lets a program keep files (Windows).
#include <windows.h>

#include <string>

#include "files/system_folders.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

// A folder as a wide-character call gives it: its length without the terminator, or the room it
// needs with it when `room` was too small, or 0 on failure.
using FolderCall = DWORD (*)(DWORD room, wchar_t* folder);

std::string folderFrom(FolderCall call) {
  std::wstring folder(MAX_PATH, L'\0');
  DWORD length = call(static_cast<DWORD>(folder.size()), folder.data());
  if (length >= folder.size()) {
    folder.resize(length);
    length = call(static_cast<DWORD>(folder.size()), folder.data());
  }
  if (length == 0 || length >= folder.size()) return "";
  folder.resize(length);
  // A drive's root ("C:\") keeps its separator.
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/'))
    folder.pop_back();
  return narrowText(folder);
}

}  // namespace

std::string temporaryFilesFolder() {
  return folderFrom([](DWORD room, wchar_t* folder) { return GetTempPathW(room, folder); });
}

std::string currentFolder() {
  return folderFrom([](DWORD room, wchar_t* folder) { return GetCurrentDirectoryW(room, folder); });
}

}  // namespace torvin

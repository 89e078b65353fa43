// Reading a maze file from disk into a grid, with the Windows file calls.
#include <windows.h>

#include <array>
#include <cerrno>

#include "files/system_error.h"
#include "files/windows_errors.h"
#include "mazefile/maze_decoder.h"
#include "mazefile/maze_file.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

constexpr DWORD kReadChunkBytes = 64 * 1024;

MazeRead refused(std::string reason) {
  MazeRead read;
  read.reason = std::move(reason);
  return read;
}

std::string lastErrorText() {
  return systemErrorText(errnoForWindowsError(GetLastError()));
}

// Feeds the file to the decoder chunk by chunk until the maze is complete or the file ends;
// gives the system's reason when reading fails.
std::string feedFile(HANDLE file, MazeDecoder& decoder) {
  std::array<char, kReadChunkBytes> chunk;
  while (!decoder.finished()) {
    DWORD got = 0;
    if (!ReadFile(file, chunk.data(), kReadChunkBytes, &got, nullptr)) return lastErrorText();
    if (got == 0) break;
    decoder.feed(std::string_view(chunk.data(), got));
  }
  return {};
}

}  // namespace

MazeRead readMazeFile(const std::string& path) {
  const std::wstring wide = wideText(path);
  if (wide.empty()) return refused(openFailureText(ENOENT));
  // A folder is told apart before opening; devices ("CON", "NUL") and pipes open without
  // waiting and are refused before anything is read from them.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return refused(systemErrorText(EISDIR));
  }
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return refused(openFailureText(errnoForWindowsError(GetLastError())));
  }
  std::string failure;
  if (GetFileType(file) != FILE_TYPE_DISK) failure = "Not a regular file";
  MazeDecoder decoder;
  if (failure.empty()) failure = feedFile(file, decoder);
  CloseHandle(file);
  if (!failure.empty()) return refused(failure);
  return decoder.finish();
}

}  // namespace torvin

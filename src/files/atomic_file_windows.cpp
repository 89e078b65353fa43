// Writing a file all at once, over an old one or under a free name, so a failed write damages
// nothing (Windows).
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "files/atomic_file.h"
#include "files/free_name.h"
#include "files/system_error.h"
#include "files/windows_errors.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

constexpr int kTemporaryNameAttempts = 100;

std::string errorText(int error) {
  return systemErrorText(error);
}

std::string lastErrorText() {
  return errorText(errnoForWindowsError(GetLastError()));
}

bool isSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// The folder part of a path, without its last separator; "." when there is none. A drive's
// root keeps its separator ("C:\").
std::wstring folderOf(const std::wstring& path) {
  std::size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) {
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  }
  if (slash == 0 || (slash == 2 && path[1] == L':')) return path.substr(0, slash + 1);
  return path.substr(0, slash);
}

// Like mkdir -p: every missing folder along `folder` is created. A file in the way of a
// folder is "Not a directory", as elsewhere.
std::string makeFolders(const std::wstring& folder) {
  for (std::size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && !isSeparator(folder[end])) continue;
    const std::wstring prefix = folder.substr(0, end);
    if (prefix.back() == L':' || isSeparator(prefix.back())) continue;  // a drive or a root
    const DWORD attributes = GetFileAttributesW(prefix.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return errorText(ENOTDIR);
      continue;
    }
    if (!CreateDirectoryW(prefix.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      return lastErrorText();
    }
  }
  return {};
}

bool writeAll(HANDLE file, std::string_view contents) {
  while (!contents.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, contents.data(), chunk, &written, nullptr) || written == 0) return false;
    contents.remove_prefix(written);
  }
  return true;
}

// A new file beside the target, under a name no other save uses at the same time.
HANDLE createTemporary(const std::wstring& folder, std::wstring& name) {
  const std::wstring base = folder + (isSeparator(folder.back()) ? L"" : L"\\") + L".torvin-save." +
                            std::to_wstring(GetCurrentProcessId()) + L".";
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    name = base + std::to_wstring(GetTickCount64() + static_cast<unsigned>(attempt));
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// A complete file on disk under a temporary name in `folder`, or the reason there is none.
struct TemporaryFile {
  std::wstring path;
  std::string error;
};

TemporaryFile writeTemporary(const std::wstring& folder, std::string_view contents) {
  TemporaryFile temporary;
  const HANDLE file = createTemporary(folder, temporary.path);
  if (file == INVALID_HANDLE_VALUE) return {L"", lastErrorText()};
  const bool written = writeAll(file, contents) && FlushFileBuffers(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (written) return temporary;
  DeleteFileW(temporary.path.c_str());
  return {L"", errorText(errnoForWindowsError(error))};
}

}  // namespace

bool isExistingFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(wideText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string replaceFileContents(const std::string& path, std::string_view contents) {
  const std::wstring target = wideText(path);
  if (target.empty()) return errorText(ENOENT);
  if (isSeparator(target.back())) return errorText(EISDIR);
  const std::wstring folder = folderOf(target);
  if (std::string failure = makeFolders(folder); !failure.empty()) return failure;

  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return errorText(EISDIR);
  }

  const TemporaryFile temporary = writeTemporary(folder, contents);
  if (!temporary.error.empty()) return temporary.error;
  if (MoveFileExW(temporary.path.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return {};
  }
  const DWORD error = GetLastError();
  DeleteFileW(temporary.path.c_str());
  return errorText(errnoForWindowsError(error));
}

// A move without MOVEFILE_REPLACE_EXISTING fails on an existing name instead of replacing it.
FileCreated createUnderFreeName(const std::string& folder, std::string_view stem,
                                std::string_view extension, std::string_view contents) {
  const std::wstring wideFolder = wideText(folder);
  if (std::string failure = makeFolders(wideFolder); !failure.empty()) return {"", failure};
  const TemporaryFile temporary = writeTemporary(wideFolder, contents);
  if (!temporary.error.empty()) return {"", temporary.error};
  FileCreated created{"", errorText(EEXIST)};
  for (int number = 1; number <= kMostFreeNameTries; ++number) {
    const std::string candidate = numberedName(folder, stem, extension, number);
    if (MoveFileExW(temporary.path.c_str(), wideText(candidate).c_str(), MOVEFILE_WRITE_THROUGH)) {
      return {candidate, ""};
    }
    const DWORD error = GetLastError();
    created.error = errorText(errnoForWindowsError(error));
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
  }
  DeleteFileW(temporary.path.c_str());
  return created;
}

}  // namespace torvin

// Writing a file all at once, over an old one or under a free name, so a failed write damages
// nothing (Windows).
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "files/atomic_file.h"
#include "files/free_name.h"
#include "files/path_rules.h"
#include "files/system_error.h"
#include "files/temporary_file_watch.h"
#include "files/windows_errors.h"
#include "text/windows_text.h"

namespace torvin {

namespace {

constexpr int kTemporaryNameAttempts = 100;

Failure lastErrorFailure() {
  return windowsFailure(GetLastError());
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
Result<> makeFolders(const std::wstring& folder) {
  for (std::size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && !isSeparator(folder[end])) continue;
    const std::wstring prefix = folder.substr(0, end);
    if (prefix.back() == L':' || isSeparator(prefix.back())) continue;  // a drive or a root
    const DWORD attributes = GetFileAttributesW(prefix.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return systemFailure(ENOTDIR);
      continue;
    }
    if (!CreateDirectoryW(prefix.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      return lastErrorFailure();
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
    // Shared for deletion, so that a program ended while it writes can remove it.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Removes a temporary file that nothing has moved: a step of its own for the watch.
void removeTemporary(const std::wstring& temporary) {
  enterTemporaryStep();
  DeleteFileW(temporary.c_str());
  leaveTemporaryStep(nullptr);
}

// Gives the temporary file its final name; false leaves the error to GetLastError.
bool moveTemporary(const std::wstring& temporary, const std::wstring& target, DWORD flags) {
  enterTemporaryStep();
  const bool moved = MoveFileExW(temporary.c_str(), target.c_str(), flags) != 0;
  const DWORD error = GetLastError();
  leaveTemporaryStep(moved ? nullptr : narrowText(temporary).c_str());
  SetLastError(error);
  return moved;
}

// The path of a complete file on disk under a temporary name in `folder`.
Result<std::wstring> writeTemporary(const std::wstring& folder, std::string_view contents) {
  std::wstring path;
  enterTemporaryStep();
  const HANDLE file = createTemporary(folder, path);
  const DWORD madeError = GetLastError();
  leaveTemporaryStep(file != INVALID_HANDLE_VALUE ? narrowText(path).c_str() : nullptr);
  if (file == INVALID_HANDLE_VALUE) return windowsFailure(madeError);
  const bool written = writeAll(file, contents) && FlushFileBuffers(file);
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (written) return path;
  removeTemporary(path);
  return windowsFailure(error);
}

}  // namespace

// Looked at first: a drive's root is there, though the system refuses to create it.
Result<> makeFolder(const std::string& folder) {
  std::wstring path = wideText(folder);
  while (path.size() > 1 && isSeparator(path.back()) && path[path.size() - 2] != L':')
    path.pop_back();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return systemFailure(ENOTDIR);
    return {};
  }
  if (CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return {};
  return lastErrorFailure();
}

// A device's name is never a file's, though the system finds it.
bool isExistingFile(const std::string& path) {
  if (!checkFilePath(path).ok()) return false;
  const DWORD attributes = GetFileAttributesW(wideText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool isNameTaken(const std::string& path) {
  if (!checkFilePath(path).ok()) return true;
  return GetFileAttributesW(wideText(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

Result<> replaceFileContents(const std::string& path, std::string_view contents) {
  if (Result<> usable = checkFilePath(path); !usable.ok()) return usable;
  const std::wstring target = wideText(path);
  if (target.empty()) return systemFailure(ENOENT);
  if (isSeparator(target.back())) return systemFailure(EISDIR);
  const std::wstring folder = folderOf(target);
  if (Result<> folders = makeFolders(folder); !folders.ok()) return folders;

  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return systemFailure(EISDIR);
  }

  const Result<std::wstring> temporary = writeTemporary(folder, contents);
  if (!temporary.ok()) return temporary.failure();
  if (moveTemporary(temporary.value(), target,
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return {};
  }
  const DWORD error = GetLastError();
  removeTemporary(temporary.value());
  return windowsFailure(error);
}

// A move without MOVEFILE_REPLACE_EXISTING fails on an existing name instead of replacing it.
Result<NewFileOutcome> createFileContents(const std::string& path, std::string_view contents) {
  const std::wstring target = wideText(path);
  if (target.empty()) return systemFailure(ENOENT);
  if (isSeparator(target.back())) return systemFailure(EISDIR);
  const std::wstring folder = folderOf(target);
  if (Result<> folders = makeFolders(folder); !folders.ok()) return folders.failure();
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return systemFailure(EISDIR);
    return NewFileOutcome::NameTaken;
  }
  const Result<std::wstring> temporary = writeTemporary(folder, contents);
  if (!temporary.ok()) return temporary.failure();
  if (moveTemporary(temporary.value(), target, MOVEFILE_WRITE_THROUGH)) {
    return NewFileOutcome::Created;
  }
  const DWORD error = GetLastError();
  removeTemporary(temporary.value());
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
    return NewFileOutcome::NameTaken;
  }
  return windowsFailure(error);
}

Result<std::string> createUnderFreeName(const std::string& folder, std::string_view stem,
                                        std::string_view extension, std::string_view contents,
                                        NewFileAccess /*access*/) {
  const std::wstring wideFolder = wideText(folder);
  if (Result<> made = makeFolder(folder); !made.ok()) return made.failure();
  const Result<std::wstring> temporary = writeTemporary(wideFolder, contents);
  if (!temporary.ok()) return temporary.failure();
  Failure refused = systemFailure(EEXIST);
  for (int number = 1; number <= kMostFreeNameTries; ++number) {
    std::string candidate = numberedName(folder, stem, extension, number);
    if (moveTemporary(temporary.value(), wideText(candidate), MOVEFILE_WRITE_THROUGH)) {
      std::replace(candidate.begin(), candidate.end(), '/', '\\');  // as Windows shows paths
      return candidate;
    }
    const DWORD error = GetLastError();
    refused = windowsFailure(error);
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) break;
  }
  removeTemporary(temporary.value());
  return refused;
}

}  // namespace torvin

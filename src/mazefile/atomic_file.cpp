// Writing a file all at once, over an old one or under a free name, so a failed write damages
// nothing.
#include "mazefile/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace torvin {

namespace {

std::string systemError(int error) {
  return std::strerror(error);
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Like mkdir -p: every missing folder along `folder` is created with 0777 less the umask.
std::string makeFolders(const std::string& folder) {
  for (std::size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && folder[end] != '/') continue;
    const std::string prefix = folder.substr(0, end);
    struct stat status {};
    if (stat(prefix.c_str(), &status) == 0) continue;
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return systemError(errno);
  }
  return {};
}

mode_t currentUmask() {
  // The umask can only be read by setting it; the program runs on one thread.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

mode_t modeForTarget(const struct stat& existing, bool exists) {
  if (exists) return existing.st_mode & 07777;
  return 0666 & ~currentUmask();
}

bool writeAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here leaves the new file in place, so it is
// not reported.
void syncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Fills the temporary file and gives it its final mode; false leaves errno set.
bool fillTemporary(int descriptor, std::string_view contents, mode_t mode) {
  return writeAll(descriptor, contents) && fchmod(descriptor, mode) == 0 && fsync(descriptor) == 0;
}

// A complete file on disk under a temporary name in `folder`, or the reason there is none.
struct TemporaryFile {
  std::string path;
  std::string error;
};

TemporaryFile writeTemporary(const std::string& folder, std::string_view contents, mode_t mode) {
  std::string pattern = folder + "/.torvin-save.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return {"", systemError(errno)};
  bool written = fillTemporary(descriptor, contents, mode);
  int error = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return {name.data(), ""};
  unlink(name.data());
  return {"", systemError(error)};
}

}  // namespace

std::string replaceFileContents(const std::string& path, std::string_view contents) {
  if (path.empty()) return systemError(ENOENT);
  if (path.back() == '/') return systemError(EISDIR);
  const std::string folder = folderOf(path);
  if (std::string failure = makeFolders(folder); !failure.empty()) return failure;

  struct stat existing {};
  const bool exists = stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return systemError(EISDIR);

  const TemporaryFile temporary = writeTemporary(folder, contents, modeForTarget(existing, exists));
  if (!temporary.error.empty()) return temporary.error;
  if (std::rename(temporary.path.c_str(), path.c_str()) == 0) {
    syncFolder(folder);
    return {};
  }
  const int error = errno;
  unlink(temporary.path.c_str());
  return systemError(error);
}

namespace {

constexpr int kMostFreeNameTries = 9999;

std::string numberedName(const std::string& folder, std::string_view stem,
                         std::string_view extension, int number) {
  std::string name = folder + "/" + std::string(stem);
  if (number > 1) name += "-" + std::to_string(number);
  return name + std::string(extension);
}

}  // namespace

FileCreated createUnderFreeName(const std::string& folder, std::string_view stem,
                                std::string_view extension, std::string_view contents) {
  if (std::string failure = makeFolders(folder); !failure.empty()) return {"", failure};
  const TemporaryFile temporary = writeTemporary(folder, contents, 0666 & ~currentUmask());
  if (!temporary.error.empty()) return {"", temporary.error};
  FileCreated created{"", systemError(EEXIST)};
  // A link, unlike a rename, fails on an existing name instead of replacing it.
  for (int number = 1; number <= kMostFreeNameTries; ++number) {
    const std::string candidate = numberedName(folder, stem, extension, number);
    if (link(temporary.path.c_str(), candidate.c_str()) == 0) {
      created = {candidate, ""};
      break;
    }
    const int error = errno;
    created.error = systemError(error);
    if (error != EEXIST) break;
  }
  unlink(temporary.path.c_str());
  if (created.error.empty()) syncFolder(folder);
  return created;
}

}  // namespace torvin

// Replacing a file's contents all at once, so a failed write never damages the old file (POSIX).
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

// Where fsync leaves the data in the drive's own cache (macOS), F_FULLFSYNC flushes that too.
int syncToDisk(int descriptor) {
#ifdef F_FULLFSYNC
  if (fcntl(descriptor, F_FULLFSYNC) == 0) return 0;
#endif
  return fsync(descriptor);
}

// Fills the temporary file and gives it its final mode; false leaves errno set.
bool fillTemporary(int descriptor, std::string_view contents, mode_t mode) {
  return writeAll(descriptor, contents) && fchmod(descriptor, mode) == 0 &&
         syncToDisk(descriptor) == 0;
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

  std::string temporaryName = folder + "/.torvin-save.XXXXXX";
  std::vector<char> name(temporaryName.begin(), temporaryName.end());
  name.push_back('\0');
  const int descriptor = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor < 0) return systemError(errno);
  temporaryName = name.data();

  bool written = fillTemporary(descriptor, contents, modeForTarget(existing, exists));
  int error = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(temporaryName.c_str(), path.c_str()) == 0) {
    syncFolder(folder);
    return {};
  }
  if (written) error = errno;
  unlink(temporaryName.c_str());
  return systemError(error);
}

}  // namespace torvin

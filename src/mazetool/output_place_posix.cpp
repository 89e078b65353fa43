// What -o names on POSIX systems, and writing to a device or a named pipe in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/system_error.h"
#include "mazetool/output_place.h"

namespace torvin {

namespace {

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

Result<OutputPlace> outputPlaceOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    const bool stream = S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode);
    return stream ? OutputPlace::Stream : OutputPlace::File;
  }
  if (errno != ENOENT) return systemFailure(errno);
  // A missing name, or a link to one: the folder that would hold it must exist.
  const std::string folder = folderOf(path);
  if (stat(folder.c_str(), &status) != 0) return systemFailure(errno);
  if (!S_ISDIR(status.st_mode)) return systemFailure(ENOTDIR);
  return OutputPlace::File;
}

Result<> writeToStream(const std::string& path, std::string_view bytes) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return systemFailure(errno);
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const int error = errno;
      close(descriptor);
      return systemFailure(error);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (close(descriptor) != 0 && errno != EINTR) return systemFailure(errno);
  return {};
}

}  // namespace torvin

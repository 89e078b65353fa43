// The file calls that the browser's C library lacks or gets wrong for saving mazes (web).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Its library starts with a mask of 0777, which would make every new file unreadable.
mode_t gCreationMask = 022;

bool copyAll(int from, int to) {
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(from, buffer, sizeof buffer);
    if (count == 0) return true;
    if (count < 0) return false;
    for (ssize_t done = 0; done < count;) {
      const ssize_t written = write(to, buffer + done, static_cast<size_t>(count - done));
      if (written < 0) return false;
      done += written;
    }
  }
}

}  // namespace

extern "C" {

mode_t umask(mode_t mask) {
  const mode_t previous = gCreationMask;
  gCreationMask = mask & 0777;
  return previous;
}

// There are no hard links: a link is made as a copy. Saving links a finished file under a free
// name, since a link (unlike a rename) refuses a name that is taken, and then removes the first
// name, so a copy created exclusively does the same.
int link(const char* existing, const char* created) {
  const int from = open(existing, O_RDONLY | O_CLOEXEC);
  if (from < 0) return -1;
  struct stat status {};
  int to = -1;
  if (fstat(from, &status) == 0) {
    to = open(created, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777);
  }
  const bool copied = to >= 0 && copyAll(from, to);
  const int error = errno;
  close(from);
  if (to >= 0) close(to);
  if (to >= 0 && !copied) unlink(created);
  errno = error;
  return copied ? 0 : -1;
}

// The library's fsync waits until the whole folder is in browser storage, which a closing tab
// never sees; the page stores the folder itself before the program's next screen is shown.
int fsync(int descriptor) {
  return fcntl(descriptor, F_GETFD) == -1 ? -1 : 0;
}

}  // extern "C"

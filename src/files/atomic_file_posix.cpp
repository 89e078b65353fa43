// Writing a file all at once, over an old one or under a free name, so a failed write damages
// nothing (POSIX).
#include "files/atomic_file_posix.h"
#include "files/atomic_file.h"
#include "files/free_name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

#include "files/system_error.h"
#include "files/temporary_file_watch.h"

namespace torvin {

namespace {

// As many links as the system itself follows in one path before it gives up.
constexpr int kMaxLinksFollowed = 40;

int renameWithoutReplacing(const char* from, const char* to) {
#ifdef TORVIN_HAVE_RENAMEAT2
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
  (void)from;
  (void)to;
  errno = ENOSYS;
  return -1;
#endif
}

constexpr SaveCalls kSystemCalls{link, renameWithoutReplacing, fchmod};
SaveCalls gCalls = kSystemCalls;

// What a file system answers to a call it does not make at all, rather than one that failed
// here: no hard links, no rename without replacing, no permission bits of a file's own.
bool refusedByTheFileSystem(int error) {
  constexpr std::array kRefusals{EPERM, EOPNOTSUPP, ENOTSUP, ENOSYS, EINVAL, EXDEV, EMLINK};
  return std::find(kRefusals.begin(), kRefusals.end(), error) != kRefusals.end();
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Like mkdir -p: every missing folder along `folder` is created with 0777 less the umask.
Result<> makeFolders(const std::string& folder) {
  for (std::size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && folder[end] != '/') continue;
    const std::string prefix = folder.substr(0, end);
    struct stat status {};
    if (stat(prefix.c_str(), &status) == 0) continue;
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return systemFailure(errno);
  }
  return {};
}

// The file a save writes: the path with the symbolic links of its last part followed, so that
// the file a link points to is replaced in its own folder and the link stays.
struct SaveTarget {
  std::string path;
  bool exists = false;
  struct stat status {};
  int error = 0;                                  // errno when the path cannot be followed
  NewFileAccess access = NewFileAccess::AsUsual;  // when it does not exist
};

// The path a link points to, relative to the link's folder unless absolute; "" leaves errno set.
std::string linkTarget(const std::string& link) {
  std::vector<char> target(PATH_MAX);
  const ssize_t length = readlink(link.c_str(), target.data(), target.size());
  if (length < 0) return {};
  if (static_cast<std::size_t>(length) == target.size()) {
    errno = ENAMETOOLONG;
    return {};
  }
  const std::string pointed(target.data(), static_cast<std::size_t>(length));
  return !pointed.empty() && pointed.front() == '/' ? pointed : folderOf(link) + "/" + pointed;
}

SaveTarget findSaveTarget(std::string path) {
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    SaveTarget target{path};
    if (lstat(path.c_str(), &target.status) != 0) {
      if (errno != ENOENT) target.error = errno;  // a missing file is simply created
      return target;
    }
    target.exists = true;
    if (!S_ISLNK(target.status.st_mode)) return target;
    path = linkTarget(path);
    if (path.empty()) return SaveTarget{target.path, false, {}, errno};
  }
  return SaveTarget{path, false, {}, ELOOP};
}

// An existing file is replaced only where it could have been written in place: one the user may
// not write (made read-only, say) keeps its contents, though its folder would allow a rename.
Result<> mayReplace(const SaveTarget& target) {
  if (S_ISDIR(target.status.st_mode)) return systemFailure(EISDIR);
  if (!S_ISREG(target.status.st_mode)) return Failure{std::string(kNotARegularFile)};
  const int descriptor = open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return systemFailure(errno);
  close(descriptor);
  return {};
}

mode_t currentUmask() {
  // The umask can only be read by setting it; the program runs on one thread.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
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

mode_t newFileMode(NewFileAccess access) {
  return (access == NewFileAccess::OwnerOnly ? 0600 : 0666) & ~currentUmask();
}

// A new file's permission bits; a file system that keeps none of a file's own (FAT) refuses
// any other than those it gives every file, and the file has those.
bool giveNewFileMode(int descriptor, NewFileAccess access) {
  return gCalls.changeMode(descriptor, newFileMode(access)) == 0 || errno == EPERM;
}

// Gives the new file the old one's owner and permission bits, or those of a new file. The owner
// is kept where the system allows it (a superuser saving someone else's maze); elsewhere the
// change is refused and the file becomes the saver's, as a new one would.
bool takeOverMode(int descriptor, const SaveTarget& target) {
  if (!target.exists) return giveNewFileMode(descriptor, target.access);
  const struct stat& old = target.status;
  const bool sameOwner = old.st_uid == geteuid() && old.st_gid == getegid();
  if (!sameOwner && fchown(descriptor, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
    return false;
  }
  return gCalls.changeMode(descriptor, old.st_mode & 07777) == 0;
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
bool fillTemporary(int descriptor, std::string_view contents, const SaveTarget& target) {
  return writeAll(descriptor, contents) && takeOverMode(descriptor, target) &&
         syncToDisk(descriptor) == 0;
}

// Creates and opens the file named by the pattern's XXXXXX, close-on-exec; -1 leaves errno set.
// mkostemp is not in POSIX.1-2008: where it is missing, mkstemp and then the flag.
int makeTemporary(char* pattern) {
#ifdef TORVIN_HAVE_MKOSTEMP
  return mkostemp(pattern, O_CLOEXEC);
#else
  const int descriptor = mkstemp(pattern);
  if (descriptor >= 0) fcntl(descriptor, F_SETFD, FD_CLOEXEC);
  return descriptor;
#endif
}

// Removes a temporary file that nothing has renamed: a step of its own for the watch.
void removeTemporary(const char* temporary) {
  enterTemporaryStep();
  unlink(temporary);
  leaveTemporaryStep(nullptr);
}

// The path of a complete file on disk under a temporary name in `folder`. The file gets the
// owner and mode that `target` calls for (those of a new file when it does not exist).
Result<std::string> writeTemporary(const std::string& folder, std::string_view contents,
                                   const SaveTarget& target) {
  std::string pattern = folder + "/.torvin-save.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  enterTemporaryStep();
  const int descriptor = makeTemporary(name.data());
  const int madeError = errno;
  leaveTemporaryStep(descriptor >= 0 ? name.data() : nullptr);
  if (descriptor < 0) return systemFailure(madeError);
  bool written = fillTemporary(descriptor, contents, target);
  int error = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return std::string(name.data());
  removeTemporary(name.data());
  return systemFailure(error);
}

// The new file created under its final name, never over anything there (a dangling link
// included), and written whole; removed again when the write fails. 0, or errno.
int writeExclusively(const std::string& name, std::string_view contents, NewFileAccess access) {
  const int descriptor =
      open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
  if (descriptor < 0) return errno;
  bool written = writeAll(descriptor, contents) && giveNewFileMode(descriptor, access) &&
                 syncToDisk(descriptor) == 0;
  int error = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return 0;
  unlink(name.c_str());
  return error;
}

// What giving a complete temporary file its final name found.
struct Naming {
  int error = 0;               // 0 once named; EEXIST when a file has the name
  bool temporaryGone = false;  // renamed into the name, so there is nothing to remove
};

// Gives the complete temporary file (holding `contents`) the name `name` only while no file has
// it. A link, unlike a rename, fails on an existing name instead of replacing it; where the file
// system makes none, a rename that does not replace does the same, and where there is none of
// those either, the name is created exclusively and written whole. A crash while that is
// written may leave part of the file; the first two never do.
Naming nameWithoutReplacing(const std::string& temporary, const std::string& name,
                            std::string_view contents, NewFileAccess access) {
  if (gCalls.link(temporary.c_str(), name.c_str()) == 0) return {};
  if (!refusedByTheFileSystem(errno)) return {errno};
  if (gCalls.renameWithoutReplacing(temporary.c_str(), name.c_str()) == 0) return {0, true};
  if (!refusedByTheFileSystem(errno)) return {errno};
  return {writeExclusively(name, contents, access)};
}

// Writes a temporary file in the target's folder and renames it over the target.
Result<> writeBeside(const SaveTarget& target, std::string_view contents) {
  const std::string folder = folderOf(target.path);
  const Result<std::string> temporary = writeTemporary(folder, contents, target);
  if (!temporary.ok()) return temporary.failure();
  enterTemporaryStep();
  const bool renamed = std::rename(temporary.value().c_str(), target.path.c_str()) == 0;
  const int error = errno;
  if (!renamed) unlink(temporary.value().c_str());
  leaveTemporaryStep(nullptr);
  if (!renamed) return systemFailure(error);
  syncFolder(folder);
  return {};
}

}  // namespace

Result<> makeFolder(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/')
    path.pop_back();
  if (mkdir(path.c_str(), 0777) == 0) return {};
  if (errno != EEXIST) return systemFailure(errno);
  // Something has the name: a folder, a link to one, or a dangling link.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return systemFailure(errno);
  if (!S_ISDIR(status.st_mode)) return systemFailure(ENOTDIR);
  return {};
}

bool isExistingFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isNameTaken(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

Result<> replaceFileContents(const std::string& path, std::string_view contents) {
  if (path.empty()) return systemFailure(ENOENT);
  if (path.back() == '/') return systemFailure(EISDIR);
  if (Result<> folders = makeFolders(folderOf(path)); !folders.ok()) return folders;
  const SaveTarget target = findSaveTarget(path);
  if (target.error != 0) return systemFailure(target.error);
  if (target.exists) {
    if (Result<> replaceable = mayReplace(target); !replaceable.ok()) return replaceable;
  }
  return writeBeside(target, contents);
}

Result<NewFileOutcome> createFileContents(const std::string& path, std::string_view contents) {
  if (path.empty()) return systemFailure(ENOENT);
  if (path.back() == '/') return systemFailure(EISDIR);
  if (Result<> folders = makeFolders(folderOf(path)); !folders.ok()) return folders.failure();
  const SaveTarget target = findSaveTarget(path);
  if (target.error != 0) return systemFailure(target.error);
  if (target.exists) {
    if (Result<> replaceable = mayReplace(target); !replaceable.ok()) return replaceable.failure();
    return NewFileOutcome::NameTaken;
  }
  const std::string folder = folderOf(target.path);
  const Result<std::string> temporary = writeTemporary(folder, contents, target);
  if (!temporary.ok()) return temporary.failure();
  // One step for the watch: the file named, and the temporary file gone, whichever way.
  enterTemporaryStep();
  const Naming named =
      nameWithoutReplacing(temporary.value(), target.path, contents, NewFileAccess::AsUsual);
  if (!named.temporaryGone) unlink(temporary.value().c_str());
  leaveTemporaryStep(nullptr);
  if (named.error == 0) {
    syncFolder(folder);
    return NewFileOutcome::Created;
  }
  if (named.error == EEXIST) return NewFileOutcome::NameTaken;
  return systemFailure(named.error);
}

Result<std::string> createUnderFreeName(const std::string& folder, std::string_view stem,
                                        std::string_view extension, std::string_view contents,
                                        NewFileAccess access) {
  if (Result<> made = makeFolder(folder); !made.ok()) return made.failure();
  SaveTarget target;
  target.access = access;
  const Result<std::string> temporary = writeTemporary(folder, contents, target);
  if (!temporary.ok()) return temporary.failure();
  Result<std::string> created = systemFailure(EEXIST);
  Naming named;
  for (int number = 1; number <= kMostFreeNameTries; ++number) {
    std::string candidate = numberedName(folder, stem, extension, number);
    // A step for the watch: a rename takes the temporary file away, a copy writes the name.
    enterTemporaryStep();
    named = nameWithoutReplacing(temporary.value(), candidate, contents, access);
    leaveTemporaryStep(named.temporaryGone ? nullptr : temporary.value().c_str());
    if (named.error == 0) {
      created = std::move(candidate);
      break;
    }
    created = systemFailure(named.error);
    if (named.error != EEXIST) break;
  }
  if (!named.temporaryGone) removeTemporary(temporary.value().c_str());
  if (created.ok()) syncFolder(folder);
  return created;
}

SaveCalls systemSaveCalls() {
  return kSystemCalls;
}

SaveCallsReplaced::SaveCallsReplaced(SaveCalls calls) : previous_(std::exchange(gCalls, calls)) {}

SaveCallsReplaced::~SaveCallsReplaced() {
  gCalls = previous_;
}

}  // namespace torvin

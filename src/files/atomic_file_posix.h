// The calls by which a save gives a complete file its mode and its final name, which some file
// systems refuse (POSIX): FAT USB sticks and many FUSE and cloud mounts make no hard links, and
// FAT keeps no permission bits of a file's own. The tests put refusing ones in their place.
#pragma once

#include <sys/types.h>

namespace torvin {

// Each returns 0, or -1 with errno set, as the system's own do.
struct SaveCalls {
  int (*link)(const char* existing, const char* created);
  // A rename that fails with EEXIST rather than replace a file (renameat2's RENAME_NOREPLACE);
  // ENOSYS where the system has none.
  int (*renameWithoutReplacing)(const char* from, const char* to);
  int (*changeMode)(int descriptor, mode_t mode);
};

// The system's own calls.
SaveCalls systemSaveCalls();

// While the object lives, saves make these calls in place of the system's.
class SaveCallsReplaced {
 public:
  explicit SaveCallsReplaced(SaveCalls calls);
  ~SaveCallsReplaced();
  SaveCallsReplaced(const SaveCallsReplaced&) = delete;
  SaveCallsReplaced& operator=(const SaveCallsReplaced&) = delete;

 private:
  SaveCalls previous_;
};

}  // namespace torvin

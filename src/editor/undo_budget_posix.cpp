// How much memory the editor's undo history may take, under the process's limits (POSIX).
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "editor/undo_budget.h"

namespace torvin {

namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// What the process takes now, where the system tells (Linux): its address space and its data.
struct Taken {
  std::size_t addressSpace = 0;
  std::size_t data = 0;
};

Taken takenNow() {
  Taken taken;
  const int descriptor = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return taken;
  char text[128] = {};
  ssize_t got = -1;
  do {
    got = read(descriptor, text, sizeof text - 1);
  } while (got < 0 && errno == EINTR);
  close(descriptor);
  // In pages: the whole size, what is resident and shared, the text, the libraries (always 0)
  // and the data with the stack.
  unsigned long size = 0;
  unsigned long ignored = 0;
  unsigned long data = 0;
  const long page = sysconf(_SC_PAGESIZE);
  if (got <= 0 || page <= 0 ||
      std::sscanf(text, "%lu %lu %lu %lu %lu %lu", &size, &ignored, &ignored, &ignored, &ignored,
                  &data) != 6) {
    return taken;
  }
  taken.addressSpace = size * static_cast<std::size_t>(page);
  taken.data = data * static_cast<std::size_t>(page);
  return taken;
}

// What is left under the limit on resource, from `taken` already used; kNoLimit without one.
std::size_t leftUnder(int resource, std::size_t taken) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNoLimit;
  const auto most = static_cast<std::size_t>(limit.rlim_cur);
  return most > taken ? most - taken : 0;
}

}  // namespace

std::size_t undoHistoryBudget() {
  const Taken taken = takenNow();
  const std::size_t left =
      std::min(leftUnder(RLIMIT_AS, taken.addressSpace), leftUnder(RLIMIT_DATA, taken.data));
  return std::min(kMostUndoBytes, left / 4);
}

}  // namespace torvin

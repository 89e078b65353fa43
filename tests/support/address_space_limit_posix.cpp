// Running a check where the process may take only a little more address space than it has
// (Linux, which tells what a process takes in /proc).
#include "support/address_space_limit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace torvin::testing {

bool limitAddressSpace(std::size_t moreBytes) {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  const long pageBytes = sysconf(_SC_PAGESIZE);
  if (!(statm >> pages) || pageBytes <= 0) return false;
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = pages * static_cast<std::size_t>(pageBytes) + moreBytes;
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace torvin::testing

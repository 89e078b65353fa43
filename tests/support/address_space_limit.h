// Running a check where the process may take only a little more address space than it has.
#pragma once

#include <cstddef>

namespace torvin::testing {

// Lowers this process's address-space limit (as prlimit --as does) to what it takes now and
// moreBytes, for good: only for a child process (child_process.h). False when the system refuses
// or does not tell what the process takes.
bool limitAddressSpace(std::size_t moreBytes);

}  // namespace torvin::testing

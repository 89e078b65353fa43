// The alternate signal stack, which the browser's C library declares but does not have.
#include <cerrno>
#include <csignal>

// A browser page has no stack overflow to survive: the stack is simply never available.
extern "C" int sigaltstack(const stack_t* /*stack*/, stack_t* /*previous*/) {
  errno = ENOSYS;
  return -1;
}

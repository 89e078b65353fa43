// Preloaded into torvin-maze by its process test: when the tool syncs a file it writes, the
// process gets the signal numbered in TORVIN_TEST_SIGNAL_AT_SYNC, as a Ctrl+C would come
// while the file is being written.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int descriptor) {
  using Sync = int (*)(int);
  static const auto realSync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
  if (const char* signal = std::getenv("TORVIN_TEST_SIGNAL_AT_SYNC"))
    kill(getpid(), std::atoi(signal));
  return realSync(descriptor);
}

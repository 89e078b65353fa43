// Running a check where no file may grow past a few bytes, as on a full disk (POSIX).
#include "support/file_size_limit.h"

#include <sys/resource.h>

#include <csignal>

#include "support/child_process.h"

namespace torvin::testing {

bool limitFileSize(std::size_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

std::string underFileSizeLimit(std::size_t bytes, const std::function<std::string()>& check) {
  return inChildProcess([&] {
    if (!limitFileSize(bytes)) return std::string("no file-size limit");
    std::signal(SIGXFSZ, SIG_IGN);
    return check();
  });
}

}  // namespace torvin::testing

// The standard streams and command line on POSIX systems: bytes already, argv as it is.
#include <unistd.h>

#include "mazetool/standard_streams.h"

namespace torvin {

void useBinaryStandardStreams() {}

bool standardOutputIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

}  // namespace torvin

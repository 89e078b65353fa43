// The platform's side of the game's command line (POSIX): the arguments as the shell gave them.
#include "app/command_line.h"

namespace torvin {

std::vector<std::string> programArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.emplace_back(argv[i]);
  return arguments;
}

std::string_view manualPointer() {
  return "The keys, the files and the rest: man torvin";
}

}  // namespace torvin

// The platform's side of the game's command line (web): the page starts the program without one.
#include "app/command_line.h"

namespace torvin {

std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/) {
  return {};
}

std::string_view manualPointer() {
  return {};
}

}  // namespace torvin

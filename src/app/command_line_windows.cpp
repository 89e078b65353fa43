// The platform's side of the game's command line (Windows): the wide command line.

#include "app/command_line.h"
#include "text/windows_text.h"

namespace torvin {

// The narrow argv is in the ANSI code page, which cannot hold every file name; the wide
// command line can.
std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/) {
  return wideCommandLineArguments();
}

std::string_view manualPointer() {
  return "The keys, the files and the rest: README.txt, beside torvin.exe";
}

}  // namespace torvin

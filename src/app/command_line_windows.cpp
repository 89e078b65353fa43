// The platform's side of the game's command line (Windows): the wide command line.
#include <windows.h>

#include "app/command_line.h"
#include "text/windows_text.h"

namespace torvin {

// The narrow argv is in the ANSI code page, which cannot hold every file name; the wide
// command line can.
std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i)
    arguments.push_back(narrowText(wide[i]));
  LocalFree(wide);
  return arguments;
}

std::string_view manualPointer() {
  return "The keys, the files and the rest: README.txt, beside torvin.exe";
}

}  // namespace torvin

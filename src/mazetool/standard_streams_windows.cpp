// The standard streams and command line on Windows: binary mode, and the wide command line.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "mazetool/standard_streams.h"
#include "text/windows_text.h"

namespace torvin {

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

bool standardOutputIsTerminal() {
  return _isatty(_fileno(stdout)) != 0;
}

// The narrow argv is in the ANSI code page, which cannot hold every file name; the wide
// command line can.
std::vector<std::string> commandLineArguments(int /*argc*/, char** /*argv*/) {
  return wideCommandLineArguments();
}

}  // namespace torvin

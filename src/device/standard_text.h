// Text written on the standard output or standard error without opening the console: what the
// program answers from its command line alone, leaving the terminal as it is.
#pragma once

#include <string_view>

namespace torvin {

enum class StandardStream {
  Output,
  Error,
};

// Writes the text whole; 0, or the system's error number when it could not. A console shows
// the characters of the program's bytes whatever its code page; a file or a pipe gets the bytes.
int writeStandardText(StandardStream stream, std::string_view text);

}  // namespace torvin

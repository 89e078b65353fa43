// The line left for the user once the console is closed, where it can still be read.
#pragma once

#include <string_view>

namespace torvin {

// Writes text (whole lines) to the standard error, which the user reads after the program: on
// the shell's screen, under the last screen of a pipe, in a file. Nothing is written to a
// terminal that has gone, nor where the write would stop the process (from the background of
// a terminal that holds such output back) or wait (an output that takes nothing now).
void printClosingNotice(std::string_view text);

}  // namespace torvin

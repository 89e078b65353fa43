// The screen conventions every screen shares: repeated text, yes/no questions, waiting for Enter.
#pragma once

#include <string_view>

namespace torvin {

class Console;

// Writes text count times; a count of 0 or less writes nothing.
void printRepeated(Console& console, std::string_view text, int count);

// Reads keys until y, Y, n or N; true for yes. Other keys are ignored and nothing
// is printed, so the question stays on screen.
bool readYesNo(Console& console);

// Reads keys until Enter.
void waitForEnter(Console& console);

}  // namespace torvin

// Text from outside (a file name, a command as typed) made safe to echo in a line of a message.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// Control characters (line breaks, tabs, escape sequences, C1 controls) and the bytes of broken
// characters as the escapes "\n", "\r", "\t" and "\x1b": no text can move the cursor, change
// the terminal or end the line. Every whole UTF-8 character that is not a control stays.
std::string escapedText(std::string_view text);

}  // namespace torvin

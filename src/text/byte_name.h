// One byte named in an error message so that printing the message is always safe.
#pragma once

#include <string>

namespace torvin {

// A visible ASCII character in double quotes ("x"), any other byte (a space, a control byte,
// part of a multi-byte character) as "byte 0x1B".
std::string byteName(char byte);

}  // namespace torvin

// Naming a byte in an error message: the character itself when it is visible, else its code.
#include "text/byte_name.h"

#include <cstdio>

namespace torvin {

std::string byteName(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code > ' ' && code < 0x7F) return std::string("\"") + byte + "\"";
  char name[16];
  std::snprintf(name, sizeof name, "byte 0x%02X", code);
  return name;
}

}  // namespace torvin

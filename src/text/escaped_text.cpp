// Echoed text with its control characters and broken bytes written as escapes.
#include "text/escaped_text.h"

#include <cstdio>

#include "text/character_width.h"

namespace torvin {

namespace {

void appendEscape(std::string& escaped, char byte) {
  switch (byte) {
    case '\n':
      escaped += "\\n";
      return;
    case '\r':
      escaped += "\\r";
      return;
    case '\t':
      escaped += "\\t";
      return;
    default:
      char code[8];
      // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
      // print as more than two digits.
      std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(byte));
      escaped += code;
  }
}

}  // namespace

std::string escapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t codePoint = 0;
    const std::size_t length = utf8CharacterLength(text, at, codePoint);
    if (length == 0) {
      // Only one byte is passed over, so a whole character right after a broken byte is still
      // found and kept.
      appendEscape(escaped, text[at++]);
      continue;
    }
    if (isControlCodePoint(codePoint)) {
      // A control character can be longer than one byte: U+009B is stored as C2 9B and comes out
      // as "\xc2\x9b".
      for (std::size_t byte = at; byte < at + length; ++byte)
        appendEscape(escaped, text[byte]);
    } else {
      escaped.append(text.substr(at, length));
    }
    at += length;
  }
  return escaped;
}

}  // namespace torvin

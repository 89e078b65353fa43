// Where a character of typed or shown text ends and how many columns the terminal gives it.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/rendition.h"

namespace torvin {

// Length of a well-formed UTF-8 character starting at offset, or 0 when it is broken.
std::size_t utf8CharacterLength(std::string_view text, std::size_t offset, char32_t& codePoint);

// Columns of a code point in a UTF-8 terminal, from the Unicode data: 0 for combining
// marks, format and default-ignorable characters and the Hangul vowel and final jamo;
// 2 for wide characters and emoji, and for East Asian ambiguous ones when the terminal
// draws them wide; 1 for the others.
int codePointColumns(char32_t codePoint, Rendition rendition);

bool isControlCodePoint(char32_t codePoint);

struct CharacterSpan {
  std::size_t length;  // bytes, at least 1
  int columns;
  bool printable;  // false for a broken or control byte, drawn as one "?"
};

// The character at offset (which is below text.size()) in the rendition's encoding:
// a UTF-8 sequence, a code page 949 double-byte character, or one byte.
CharacterSpan characterAt(std::string_view text, std::size_t offset, Rendition rendition);

// The columns text takes when drawn as the line editor draws it.
int textColumns(std::string_view text, Rendition rendition);

}  // namespace torvin

// How screen text reaches the terminal: the code page 949 bytes, or UTF-8 made two columns wide.
#pragma once

namespace torvin {

enum class Rendition {
  Cp949,       // EUC-KR/CP949 locale: the glyph table's exact two-byte codes
  Utf8Narrow,  // UTF-8 terminal drawing ambiguous glyphs one column wide: each gets padded
  Utf8Wide,    // UTF-8 terminal set up for CJK: ambiguous glyphs are already two columns
};

}  // namespace torvin

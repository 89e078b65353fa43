// How screen text reaches the terminal: the code page 949 bytes, or UTF-8 made two columns wide.
#pragma once

namespace torvin {

enum class Rendition {
  Cp949,        // EUC-KR/CP949 terminal drawing the glyphs two columns wide: the exact codes
  Cp949Narrow,  // EUC-KR/CP949 terminal drawing ambiguous glyphs one column wide: padded codes
  Utf8Narrow,   // UTF-8 terminal drawing ambiguous glyphs one column wide: each gets padded
  Utf8Wide,     // UTF-8 terminal set up for CJK: ambiguous glyphs are already two columns
};

// The number Windows gives code page 949.
inline constexpr unsigned kKoreanCodePage = 949;

// Whether text in this rendition is written in code page 949 bytes rather than UTF-8.
inline bool usesCodePage949(Rendition rendition) {
  return rendition == Rendition::Cp949 || rendition == Rendition::Cp949Narrow;
}

// Whether the terminal draws the ambiguous glyphs one column wide, so each is padded.
inline bool padsAmbiguousGlyphs(Rendition rendition) {
  return rendition == Rendition::Cp949Narrow || rendition == Rendition::Utf8Narrow;
}

}  // namespace torvin

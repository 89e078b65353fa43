// Character widths from the Unicode data: emoji, zero-width, combining and ambiguous characters.
#include "text/character_width.h"

#include <gtest/gtest.h>

#include <string>

#include "text/character_width_table.h"

namespace torvin {
namespace {

struct WidthCase {
  char32_t codePoint;
  int narrow;  // columns in a terminal drawing ambiguous characters one column wide
  int wide;    // in one set up for CJK
};

const WidthCase kWidths[] = {
    // Emoji shown as emoji: two columns, also outside the blocks of older tables.
    {0x231A, 2, 2},   // watch
    {0x2614, 2, 2},   // umbrella with rain drops
    {0x1F680, 2, 2},  // rocket
    {0x1F6D1, 2, 2},  // octagonal sign
    {0x1FA70, 2, 2},  // ballet shoes
    {0x1F600, 2, 2},  // grinning face
    // East Asian wide and full-width.
    {0xAC00, 2, 2},   // Hangul syllable
    {0x1100, 2, 2},   // Hangul first consonant
    {0x115F, 2, 2},   // Hangul first-consonant filler: default-ignorable, yet wide
    {0x4E00, 2, 2},   // CJK ideograph
    {0x3000, 2, 2},   // ideographic space
    {0xFF21, 2, 2},   // full-width A
    {0x2A6E0, 2, 2},  // unassigned in plane 2: wide by default
    // Drawn over the character before: no column of their own.
    {0x2060, 0, 0},   // word joiner
    {0xFEFF, 0, 0},   // zero-width no-break space
    {0x202E, 0, 0},   // right-to-left override
    {0x200B, 0, 0},   // zero-width space
    {0x200D, 0, 0},   // zero-width joiner
    {0xFE0F, 0, 0},   // emoji variation selector
    {0xE0001, 0, 0},  // language tag
    {0xE0100, 0, 0},  // variation selector 17
    {0x0301, 0, 0},   // combining acute accent, East Asian ambiguous
    {0x302A, 0, 0},   // ideographic tone mark: a combining mark, though East Asian wide
    {0x20E3, 0, 0},   // combining enclosing keycap
    {0x1160, 0, 0},   // Hangul vowel filler
    {0x11A8, 0, 0},   // Hangul final consonant
    {0xD7B0, 0, 0},   // Hangul vowel, extended
    {0xFFF9, 0, 0},   // interlinear annotation anchor, a format character
    // One column.
    {U'a', 1, 1},
    {0x00F1, 1, 1},   // n with tilde
    {0x0903, 1, 1},   // Devanagari visarga, a spacing mark
    {0x0600, 1, 1},   // Arabic number sign: a format character that shows
    {0x00AD, 1, 2},   // soft hyphen: default-ignorable, yet drawn; ambiguous
    {0x263A, 1, 1},   // smiling face, an emoji shown as text by default
    {0x1F1E6, 1, 1},  // regional indicator: two make a two-column flag
    // East Asian ambiguous: as the terminal draws them.
    {0x00B0, 1, 2},  // degree sign
    {0x00E9, 1, 2},  // e with acute
    {0x03B1, 1, 2},  // Greek alpha
    {0x2500, 1, 2},  // box drawing
    {0x2605, 1, 2},  // black star
    {0xE000, 1, 2},  // private use
};

TEST(CharacterWidthTest, ColumnsOfEachCharacter) {
  for (const WidthCase& c : kWidths) {
    EXPECT_EQ(codePointColumns(c.codePoint, Rendition::Utf8Narrow), c.narrow)
        << std::hex << "U+" << static_cast<unsigned>(c.codePoint);
    EXPECT_EQ(codePointColumns(c.codePoint, Rendition::Utf8Wide), c.wide)
        << std::hex << "U+" << static_cast<unsigned>(c.codePoint);
  }
}

// The line editor and the display names measure whole texts the same way.
TEST(CharacterWidthTest, TextColumnsAddUpTheCharacters) {
  EXPECT_EQ(textColumns("🚀🚀END", Rendition::Utf8Narrow), 7);
  EXPECT_EQ(textColumns("e\u0301\u200b\u2060x\uFEFF", Rendition::Utf8Narrow), 2);
  EXPECT_EQ(textColumns("\u1100\u1161\u11A8", Rendition::Utf8Narrow), 2);  // one syllable
  EXPECT_EQ(textColumns("🇰🇷", Rendition::Utf8Narrow), 2);
  EXPECT_EQ(textColumns("°C", Rendition::Utf8Wide), 3);
  EXPECT_EQ(textColumns("\x1b\xff", Rendition::Utf8Narrow), 2);  // each shown as "?"
}

// The lookup is a binary search: the generated ranges must be in order and apart.
TEST(CharacterWidthTest, TheGeneratedTableIsSortedWithoutOverlaps) {
  const auto ranges = widthRanges();
  ASSERT_FALSE(ranges.empty());
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_LE(ranges[i].first, ranges[i].last) << i;
    if (i > 0) {
      EXPECT_LT(ranges[i - 1].last, ranges[i].first) << i;
    }
  }
  EXPECT_LE(ranges.back().last, char32_t{0x10FFFF});
}

}  // namespace
}  // namespace torvin

// Glyphs in each rendition: code page 949 bytes, or UTF-8 padded to two columns.
#include "text/glyphs.h"

#include <gtest/gtest.h>

namespace torvin {
namespace {

TEST(GlyphsTest, CodePage949BytesOfEveryGlyph) {
  // The glyph is written as UTF-8 in the source, and beside it stand the two bytes it must become
  // in code page 949.
  struct Row {
    const char* glyph;
    const char* bytes;
  };
  const Row rows[] = {
      {"─", "\xA6\xA1"},  {"│", "\xA6\xA2"},  {"┌", "\xA6\xA3"},  {"┐", "\xA6\xA4"},
      {"└", "\xA6\xA6"},  {"┘", "\xA6\xA5"},  {"△", "\xA1\xE2"},  {"▽", "\xA1\xE4"},
      {"◁", "\xA2\xB7"},  {"▷", "\xA2\xB9"},  {"■", "\xA1\xE1"},  {"♂", "\xA1\xCE"},
      {"○", "\xA1\xDB"},  {"●", "\xA1\xDC"},  {"ⓢ", "\xA8\xDF"},  {"ⓔ", "\xA8\xD1"},
      {"Ｓ", "\xA3\xD3"}, {"Ｅ", "\xA3\xC5"}, {"Ｒ", "\xA3\xD2"}, {"…", "\xA1\xA6"},
      {"１", "\xA3\xB1"}, {"５", "\xA3\xB5"}, {"Ａ", "\xA3\xC1"}, {"Ｚ", "\xA3\xDA"},
  };
  for (const Row& row : rows) {
    // EXPECT_EQ carries on after a mismatch, so the printed glyph tells which rows failed.
    EXPECT_EQ(renderText(row.glyph, Rendition::Cp949), row.bytes) << row.glyph;
  }
}

// ASCII characters already take one column, so padding must not touch them, or aligned text would
// shift.
TEST(GlyphsTest, AsciiPassesUnchangedInEveryRendition) {
  for (Rendition r : {Rendition::Cp949, Rendition::Utf8Narrow, Rendition::Utf8Wide}) {
    EXPECT_EQ(renderText("  Total Moves: 12\n\t", r), "  Total Moves: 12\n\t");
  }
}

TEST(GlyphsTest, NarrowTerminalsGetLinePiecesOrSpaces) {
  // Each glyph must fill two columns. A corner open to the right and a line are padded with a
  // line, a right corner with a space: 2 + 2 + 2 + 2 = 8 columns, with five line pieces between
  // the corners.
  EXPECT_EQ(renderText("┌──┐", Rendition::Utf8Narrow), "┌─────┐ ");
  EXPECT_EQ(renderText("└─▽─┘", Rendition::Utf8Narrow), "└───▽───┘ ");
  EXPECT_EQ(renderText("│■♂○●ⓢⓔ…◁▷", Rendition::Utf8Narrow), "│ ■ ♂ ○ ● ⓢ ⓔ … ◁ ▷ ");
  // Even with no neighbour the triangle is padded with a line, so the frame it sits in has no gap.
  EXPECT_EQ(renderText("△", Rendition::Utf8Narrow), "△─");
  // Full-width letters are two columns everywhere.
  EXPECT_EQ(renderText("ＴＯＲＶＩＮ Ｒ", Rendition::Utf8Narrow), "ＴＯＲＶＩＮ Ｒ");
}

// The same frame pieces in code page 949 bytes, padded the same way.
TEST(GlyphsTest, NarrowCodePage949TerminalsGetLinePiecesOrSpaces) {
  struct Row {
    const char* text;
    const char* bytes;
  };
  // A padding line piece costs two bytes but one column, a space one byte: the first row makes 15
  // bytes for 8 columns.
  const Row rows[] = {
      {"┌──┐", "\xA6\xA3\xA6\xA1\xA6\xA1\xA6\xA1\xA6\xA1\xA6\xA1\xA6\xA4 "},
      {"└─▽─┘", "\xA6\xA6\xA6\xA1\xA6\xA1\xA6\xA1\xA1\xE4\xA6\xA1\xA6\xA1\xA6\xA1\xA6\xA5 "},
      {"△", "\xA1\xE2\xA6\xA1"},
      {"│■♂○●ⓢⓔ…◁▷",
       "\xA6\xA2 \xA1\xE1 \xA1\xCE \xA1\xDB \xA1\xDC \xA8\xDF \xA8\xD1 \xA1\xA6 \xA2\xB7 "
       "\xA2\xB9 "},
      // Full-width letters are two columns everywhere.
      {"ＴＯＲＶＩＮ Ｒ", "\xA3\xD4\xA3\xCF\xA3\xD2\xA3\xD6\xA3\xC9\xA3\xCE \xA3\xD2"},
      {"  Total Moves: 12\n", "  Total Moves: 12\n"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(renderText(row.text, Rendition::Cp949Narrow), row.bytes) << row.text;
  }
}

TEST(GlyphsTest, WideTerminalsGetTheGlyphsAlone) {
  // Here a glyph fills two columns by itself, so padding would push the frame apart.
  EXPECT_EQ(renderText("┌─△┐│■", Rendition::Utf8Wide), "┌─△┐│■");
}

}  // namespace
}  // namespace torvin

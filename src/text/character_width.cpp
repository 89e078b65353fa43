// Where a character of typed or shown text ends and how many columns the terminal gives it.
#include "text/character_width.h"

#include <algorithm>
#include <array>
#include <utility>

namespace torvin {
namespace {

using Range = std::pair<char32_t, char32_t>;

bool inRanges(char32_t c, const Range* begin, const Range* end) {
  const Range* found = std::upper_bound(
      begin, end, c, [](char32_t value, const Range& r) { return value < r.first; });
  return found != begin && c <= (found - 1)->second;
}

bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool isCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B || c == 0x200D;
}

// East Asian ambiguous characters: one column on most terminals, two on a terminal
// set up for CJK. The blocks that matter for file names and the screens' glyphs.
constexpr std::array<Range, 58> kAmbiguous{{
    {0x00A1, 0x00A1}, {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00AA, 0x00AA}, {0x00AD, 0x00AE},
    {0x00B0, 0x00B4}, {0x00B6, 0x00BA}, {0x00BC, 0x00BF}, {0x00C6, 0x00C6}, {0x00D0, 0x00D0},
    {0x00D7, 0x00D8}, {0x00DE, 0x00E1}, {0x00E6, 0x00E6}, {0x00E8, 0x00EA}, {0x00EC, 0x00ED},
    {0x00F0, 0x00F0}, {0x00F2, 0x00F3}, {0x00F7, 0x00FA}, {0x00FC, 0x00FC}, {0x00FE, 0x00FE},
    {0x0391, 0x03A9}, {0x03B1, 0x03C9}, {0x0401, 0x0401}, {0x0410, 0x044F}, {0x0451, 0x0451},
    {0x2010, 0x2010}, {0x2013, 0x2016}, {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2020, 0x2022},
    {0x2024, 0x2027}, {0x2030, 0x2030}, {0x2032, 0x2033}, {0x2035, 0x2035}, {0x203B, 0x203B},
    {0x203E, 0x203E}, {0x20AC, 0x20AC}, {0x2103, 0x2103}, {0x2116, 0x2116}, {0x2121, 0x2122},
    {0x2160, 0x216B}, {0x2170, 0x2179}, {0x2190, 0x2199}, {0x21D2, 0x21D2}, {0x21D4, 0x21D4},
    {0x2200, 0x22FF}, {0x2460, 0x24E9}, {0x24EB, 0x254B}, {0x2550, 0x2573}, {0x2580, 0x258F},
    {0x2592, 0x2595}, {0x25A0, 0x25FF}, {0x2605, 0x2606}, {0x2609, 0x2609}, {0x2640, 0x2642},
    {0x2660, 0x266F}, {0xE000, 0xF8FF}, {0xFFFD, 0xFFFD},
}};

CharacterSpan utf8CharacterAt(std::string_view text, std::size_t offset, Rendition rendition) {
  char32_t c = 0;
  std::size_t length = utf8CharacterLength(text, offset, c);
  if (length == 0) return {1, 1, false};
  if (isControlCodePoint(c)) return {length, 1, false};
  return {length, codePointColumns(c, rendition), true};
}

// A lead byte 81 to FE and a trail byte 41 to FE make one two-column character.
CharacterSpan cp949CharacterAt(std::string_view text, std::size_t offset) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(offset);
  if (lead >= 0x81 && lead <= 0xFE && offset + 1 < text.size() && byte(offset + 1) >= 0x41 &&
      byte(offset + 1) <= 0xFE) {
    return {2, 2, true};
  }
  return {1, 1, lead >= 0x20 && lead < 0x7F};
}

}  // namespace

std::size_t utf8CharacterLength(std::string_view s, std::size_t i, char32_t& codePoint) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char first = byte(i);
  std::size_t length = first < 0x80                    ? 1
                       : first >= 0xF0 && first < 0xF5 ? 4
                       : first >= 0xE0 && first < 0xF0 ? 3
                       : first >= 0xC2 && first < 0xE0 ? 2
                                                       : 0;
  if (length == 0 || i + length > s.size()) return 0;
  codePoint = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return 0;
  }
  return length;
}

bool isControlCodePoint(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

int codePointColumns(char32_t c, Rendition rendition) {
  if (isCombining(c)) return 0;
  if (isWide(c)) return 2;
  bool wideAmbiguous = rendition == Rendition::Utf8Wide &&
                       inRanges(c, kAmbiguous.data(), kAmbiguous.data() + kAmbiguous.size());
  return wideAmbiguous ? 2 : 1;
}

CharacterSpan characterAt(std::string_view text, std::size_t offset, Rendition rendition) {
  return usesCodePage949(rendition) ? cp949CharacterAt(text, offset)
                                    : utf8CharacterAt(text, offset, rendition);
}

int textColumns(std::string_view text, Rendition rendition) {
  int columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    CharacterSpan c = characterAt(text, i, rendition);
    columns += c.columns;
    i += c.length;
  }
  return columns;
}

}  // namespace torvin

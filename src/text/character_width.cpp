// Where a character of typed or shown text ends and how many columns the terminal gives it.
#include "text/character_width.h"

#include <algorithm>
#include <iterator>

#include "text/character_width_table.h"

namespace torvin {
namespace {

// The search finds the first range starting after c, so only the one before it can hold c. This
// relies on the table being sorted without overlaps. Null means one column.
const WidthRange* widthRangeOf(char32_t c) {
  const std::span<const WidthRange> ranges = widthRanges();
  auto found =
      std::upper_bound(ranges.begin(), ranges.end(), c,
                       [](char32_t value, const WidthRange& r) { return value < r.first; });
  if (found == ranges.begin() || c > std::prev(found)->last) return nullptr;
  return &*std::prev(found);
}

// A broken sequence gives up just its first byte, so reading resumes at the next one and a good
// character behind it is kept. A control character is skipped whole, even when it takes two bytes.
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
  // A lead byte at the end of the text, or before an unfit trail byte, stands alone as
  // unprintable.
  if (lead >= 0x81 && lead <= 0xFE && offset + 1 < text.size() && byte(offset + 1) >= 0x41 &&
      byte(offset + 1) <= 0xFE) {
    return {2, 2, true};
  }
  return {1, 1, lead >= 0x20 && lead < 0x7F};
}

}  // namespace

// The offset must lie inside the text. On a return of 0 codePoint may already hold a partial
// value, so check the length first.
std::size_t utf8CharacterLength(std::string_view text, std::size_t offset, char32_t& codePoint) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char first = byte(offset);
  // Bytes 80 to BF only continue a character, C0 and C1 could only start overlong forms, and F5
  // upwards would pass 10FFFF.
  std::size_t length = first < 0x80                    ? 1
                       : first >= 0xF0 && first < 0xF5 ? 4
                       : first >= 0xE0 && first < 0xF0 ? 3
                       : first >= 0xC2 && first < 0xE0 ? 2
                                                       : 0;
  if (length == 0 || offset + length > text.size()) return 0;
  // The mask drops the length bits of the lead byte: E2 82 AC keeps 2, then grows to 0x82 and
  // 0x20AC.
  codePoint = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(offset + k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(offset + k) & 0x3F);
  }
  // Indexed by length, this refuses overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that
  // three bytes need.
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
  const WidthRange* range = widthRangeOf(c);
  if (range == nullptr) return 1;
  switch (range->widthClass) {
    case WidthClass::Zero:
      return 0;
    case WidthClass::Wide:
      return 2;
    case WidthClass::Ambiguous:
      return rendition == Rendition::Utf8Wide ? 2 : 1;
  }
  return 1;
}

CharacterSpan characterAt(std::string_view text, std::size_t offset, Rendition rendition) {
  return usesCodePage949(rendition) ? cp949CharacterAt(text, offset)
                                    : utf8CharacterAt(text, offset, rendition);
}

int textColumns(std::string_view text, Rendition rendition) {
  int columns = 0;
  // Every span is at least one byte long, so the loop ends even on broken text.
  for (std::size_t i = 0; i < text.size();) {
    CharacterSpan c = characterAt(text, i, rendition);
    columns += c.columns;
    i += c.length;
  }
  return columns;
}

}  // namespace torvin

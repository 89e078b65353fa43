// File names made fit for a screen: the last path part, safe to print, cut to a width.
#include "console/display_name.h"

#include <vector>

#include "console/glyphs.h"

namespace torvin {
namespace {

// Turns a path into a short label for the screen. displayName takes the last path part, splits it
// by the terminal's encoding into characters that carry their bytes and column count, then joins
// as many as fit and marks a cut with an ellipsis. Control characters and bytes the splitters
// cannot use become a one-column "?". Working in whole characters means a cut never lands inside a
// multi-byte one.
struct Character {
  std::string bytes;
  int columns;
};

// Covers 80 to 9F too, since a terminal may act on these: U+009B is the one-character form of
// Escape [.
bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

// These add no column, so a mark that follows the last fitting letter is still kept with it.
bool isCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200B || c == 0x200D;
}

// Length of a well-formed UTF-8 character starting at i, or 0 when it is broken.
std::size_t utf8Length(std::string_view s, std::size_t i, char32_t& codePoint) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char first = byte(i);
  std::size_t length = first < 0x80                    ? 1
                       : first >= 0xF0 && first < 0xF5 ? 4
                       : first >= 0xE0                 ? 3
                       : first >= 0xC2 && first < 0xE0 ? 2
                                                       : 0;
  if (length == 0 || i + length > s.size()) return 0;
  // The shift leaves just the payload bits of the lead byte. For E2 80 A6 the mask is 0F, giving
  // 2, then 80, then 2026 as the loop adds six bits per byte.
  codePoint = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by length: a smaller value is an overlong form, as E0 80 AF, which decodes to 2F but
  // needs only one byte.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
      (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    return 0;
  }
  return length;
}

std::vector<Character> splitUtf8(std::string_view name) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < name.size();) {
    char32_t c = 0;
    std::size_t length = utf8Length(name, i, c);
    if (length == 0 || isControl(c)) {
      characters.push_back({"?", 1});
      // A rejected byte is skipped alone so that decoding resumes at the very next one; a control
      // character such as C2 85 is skipped whole and gives a single "?".
      i += length == 0 ? 1 : length;
      continue;
    }
    int columns = isCombining(c) ? 0 : isWide(c) ? 2 : 1;
    characters.push_back({std::string(name.substr(i, length)), columns});
    i += length;
  }
  return characters;
}

// Code page 949: a lead byte 81 to FE and a trail byte 41 to FE make one
// two-column character.
std::vector<Character> splitCp949(std::string_view name) {
  std::vector<Character> characters;
  for (std::size_t i = 0; i < name.size();) {
    unsigned char lead = static_cast<unsigned char>(name[i]);
    if (lead >= 0x81 && lead <= 0xFE && i + 1 < name.size()) {
      unsigned char trail = static_cast<unsigned char>(name[i + 1]);
      if (trail >= 0x41 && trail <= 0xFE) {
        characters.push_back({std::string(name.substr(i, 2)), 2});
        i += 2;
        continue;
      }
    }
    bool printable = lead >= 0x20 && lead < 0x7F;
    characters.push_back({printable ? std::string(1, name[i]) : "?", 1});
    // Only the lead is used up when no valid trail follows, so B0 20 gives "?" and then a space.
    ++i;
  }
  return characters;
}

std::string_view lastPathPart(std::string_view path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::string displayName(std::string_view path, int maxColumns, Rendition rendition) {
  std::string_view name = lastPathPart(path);
  std::vector<Character> characters =
      usesCodePage949(rendition) ? splitCp949(name) : splitUtf8(name);
  int total = 0;
  for (const Character& c : characters)
    total += c.columns;

  std::string shown;
  int columns = 0;
  // A cut name gives up two columns for the ellipsis: with maxColumns 10, a 12-letter name keeps 8
  // letters. At 9, two-column characters stop after three, as a fourth would need 8 of the 7 left.
  int limit = total <= maxColumns ? maxColumns : maxColumns - 2;
  for (const Character& c : characters) {
    if (columns + c.columns > limit) break;
    shown += c.bytes;
    columns += c.columns;
  }
  // Only the ellipsis is rendered, because the name's bytes are already split in the terminal's
  // encoding.
  if (total > maxColumns) appendRendered(shown, "…", rendition);
  return shown;
}

}  // namespace torvin

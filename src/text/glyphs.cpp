// The screens' glyphs and how each rendition writes them so that every glyph is two columns.
#include "text/glyphs.h"

#include <array>
#include <cstdint>

namespace torvin {
namespace {

struct Glyph {
  char32_t codePoint;
  std::uint8_t lead;  // code page 949 bytes
  std::uint8_t trail;
  // Drawn one column wide, a glyph on a horizontal frame line is widened with a
  // line piece so the line stays unbroken; any other glyph gets a space.
  bool continuesLine;
};

constexpr std::array<Glyph, 17> kGlyphs{{
    {U'─', 0xA6, 0xA1, true},
    {U'│', 0xA6, 0xA2, false},
    {U'┌', 0xA6, 0xA3, true},
    {U'┐', 0xA6, 0xA4, false},
    {U'└', 0xA6, 0xA6, true},
    {U'┘', 0xA6, 0xA5, false},
    {U'△', 0xA1, 0xE2, true},
    {U'▽', 0xA1, 0xE4, true},
    {U'◁', 0xA2, 0xB7, false},
    {U'▷', 0xA2, 0xB9, false},
    {U'■', 0xA1, 0xE1, false},
    {U'♂', 0xA1, 0xCE, false},
    {U'○', 0xA1, 0xDB, false},
    {U'●', 0xA1, 0xDC, false},
    {U'ⓢ', 0xA8, 0xDF, false},
    {U'ⓔ', 0xA8, 0xD1, false},
    {U'…', 0xA1, 0xA6, false},
}};

const Glyph* findGlyph(char32_t codePoint) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.codePoint == codePoint) return &glyph;
  }
  return nullptr;
}

// Full-width forms of ASCII: two columns everywhere, byte A3 then the ASCII code + 128.
bool isFullWidthAscii(char32_t codePoint) {
  return codePoint >= 0xFF01 && codePoint <= 0xFF5E;
}

// Decodes one UTF-8 character of the program's own (well-formed) text.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char first = byte(i);
  int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  char32_t codePoint = length == 1 ? first : first & (0x7F >> length);
  for (int k = 1; k < length && i + k < text.size(); ++k) {
    codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return codePoint;
}

void appendCp949(std::string& out, char32_t codePoint) {
  if (const Glyph* glyph = findGlyph(codePoint)) {
    out.push_back(static_cast<char>(glyph->lead));
    out.push_back(static_cast<char>(glyph->trail));
  } else if (isFullWidthAscii(codePoint)) {
    out.push_back(static_cast<char>(0xA3));
    out.push_back(static_cast<char>(codePoint - 0xFF00 + 0x20 + 0x80));
  } else {
    out += "??";  // not a screen glyph; keeps the two columns
  }
}

}  // namespace

void appendRendered(std::string& out, std::string_view utf8, Rendition rendition) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto first = static_cast<unsigned char>(utf8[i]);
    if (first < 0x80) {
      out.push_back(static_cast<char>(first));
      ++i;
      continue;
    }
    std::size_t start = i;
    char32_t codePoint = decodeUtf8(utf8, i);
    const bool codePage949 = usesCodePage949(rendition);
    if (codePage949) {
      appendCp949(out, codePoint);
    } else {
      out.append(utf8.substr(start, i - start));
    }
    const Glyph* glyph = findGlyph(codePoint);
    if (padsAmbiguousGlyphs(rendition) && glyph != nullptr) {
      if (!glyph->continuesLine) {
        out += ' ';
      } else if (codePage949) {
        appendCp949(out, U'─');
      } else {
        out += "─";
      }
    }
  }
}

std::string renderText(std::string_view utf8, Rendition rendition) {
  std::string out;
  out.reserve(utf8.size());
  appendRendered(out, utf8, rendition);
  return out;
}

}  // namespace torvin

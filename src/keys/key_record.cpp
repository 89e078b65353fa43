// Key events as a console reports them (virtual key, character) mapped to the program's key bytes.
#include "keys/key_record.h"

#include <algorithm>
#include <string_view>

#include "keys/key_codes.h"

namespace torvin {
namespace {

// Windows virtual-key codes: fixed values of the platform, spelt out here so that
// the mapping needs no system header.
constexpr std::uint16_t kVkBack = 0x08;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkAlt = 0x12;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkPageUp = 0x21;
constexpr std::uint16_t kVkPageDown = 0x22;
constexpr std::uint16_t kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24;
constexpr std::uint16_t kVkLeft = 0x25;
constexpr std::uint16_t kVkUp = 0x26;
constexpr std::uint16_t kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28;
constexpr std::uint16_t kVkInsert = 0x2D;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint16_t kVkF1 = 0x70;
constexpr std::uint16_t kVkF10 = 0x79;
constexpr std::uint16_t kVkF11 = 0x7A;
constexpr std::uint16_t kVkF12 = 0x7B;

constexpr std::uint16_t kVkTab = 0x09;
constexpr char32_t kReplacement = 0xFFFD;
// The same bytes KeyDecoder turns into KeyKind::BackTab: ESC [ with final byte Z and no
// parameters.
constexpr std::string_view kBackTabSequence = "\x1b[Z";

// The keys without a character of their own; the keypad's cursor keys report the
// same virtual keys and act the same. Nothing for every other key.
std::vector<InputKey> extendedKey(std::uint16_t virtualKey) {
  auto extended = [](int code) { return std::vector<InputKey>{{KeyKind::Extended, code}}; };
  switch (virtualKey) {
    case kVkHome:
      return extended(kHome);
    case kVkUp:
      return extended(kUp);
    case kVkPageUp:
      return extended(kPageUp);
    case kVkLeft:
      return extended(kLeft);
    case kVkRight:
      return extended(kRight);
    case kVkEnd:
      return extended(kEnd);
    case kVkDown:
      return extended(kDown);
    case kVkPageDown:
      return extended(kPageDown);
    case kVkInsert:
      return extended(kInsert);
    case kVkDelete:
      return extended(kDelete);
    case kVkF11:
      return extended(kF11);
    case kVkF12:
      return extended(kF12);
    default:
      break;
  }
  // F11 and F12 have already returned from the switch, because they are Extended keys here and not
  // Function ones. The two runs are both consecutive, so F5 (0x74) gives 59 + 4 = 63.
  if (virtualKey >= kVkF1 && virtualKey <= kVkF10) {
    return {{KeyKind::Function, kF1 + (virtualKey - kVkF1)}};
  }
  return {};
}

// The cast through unsigned char keeps each code within InputKey's 0 to 255: byte 0xC3 becomes
// 195, not a negative number.
std::vector<InputKey> bytesOf(std::string_view text) {
  std::vector<InputKey> keys;
  for (char c : text)
    keys.push_back({KeyKind::Byte, static_cast<unsigned char>(c)});
  return keys;
}

bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

// Surrogates and values above 0x10FFFF have no UTF-8 form and become U+FFFD. The lead byte carries
// the top bits and each following byte six more: U+20AC gives E2 82 AC.
std::string utf8Of(char32_t codePoint) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    codePoint = kReplacement;
  }
  std::string bytes;
  auto add = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
  if (codePoint < 0x80) {
    add(codePoint);
  } else if (codePoint < 0x800) {
    add(0xC0 | (codePoint >> 6));
    add(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    add(0xE0 | (codePoint >> 12));
    add(0x80 | ((codePoint >> 6) & 0x3F));
    add(0x80 | (codePoint & 0x3F));
  } else {
    add(0xF0 | (codePoint >> 18));
    add(0x80 | ((codePoint >> 12) & 0x3F));
    add(0x80 | ((codePoint >> 6) & 0x3F));
    add(0x80 | (codePoint & 0x3F));
  }
  return bytes;
}

// UTF-16 units arrive one per record, so a high surrogate is kept here and gives no text until the
// next unit settles it. The kept half is cleared first, so it can affect only that next unit.
std::string KeyRecordMapper::textOf(char16_t unit) {
  char16_t high = pendingHighSurrogate_;
  pendingHighSurrogate_ = 0;
  if (isHighSurrogate(unit)) {
    pendingHighSurrogate_ = unit;
    // A second high surrogate in a row replaces the kept one, and the orphaned first half comes
    // out as the replacement character.
    return high != 0 ? encode_(kReplacement) : std::string();
  }
  std::string text = high != 0 ? encode_(kReplacement) : std::string();
  if (isLowSurrogate(unit)) {
    if (high == 0) return encode_(kReplacement);
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return encode_(0x10000 + ((char32_t{high} - 0xD800) << 10) + (char32_t{unit} - 0xDC00));
  }
  // ASCII bypasses encode_. In both returns, text holds the replacement for a high half that this
  // unit failed to complete.
  if (unit < 0x80) return text + static_cast<char>(unit);
  return text + encode_(unit);
}

std::string KeyRecordMapper::terminalBytesOf(const KeyRecord& record) {
  if (!record.keyDown || record.character == 0) return "";
  std::string text = record.virtualKey == kVkTab && record.shift ? std::string(kBackTabSequence)
                                                                 : textOf(record.character);
  // Alt is sent as a leading ESC, added before the repeats so that each one carries it. Empty
  // text, as after a high surrogate, gets none, or a stray Escape would be sent.
  if (record.alt && !text.empty()) text.insert(text.begin(), static_cast<char>(kEscape));
  std::string bytes;
  for (int i = 0; i < std::max<int>(record.repeatCount, 1); ++i)
    bytes += text;
  return bytes;
}

std::vector<InputKey> KeyRecordMapper::keysOf(const KeyRecord& record) {
  if (!record.keyDown) {
    // A character typed as Alt plus keypad digits arrives when Alt is let go.
    if (record.virtualKey == kVkAlt && record.character != 0)
      return bytesOf(textOf(record.character));
    return {};
  }
  // These keys are settled by virtual key before the character is looked at; a Tab without Shift
  // goes on to its character.
  switch (record.virtualKey) {
    case kVkReturn:
      return {{KeyKind::Byte, kEnter}};
    case kVkEscape:
      return {{KeyKind::Byte, kEscape}};  // some consoles give it no character
    case kVkBack:
      return {{KeyKind::Byte, '\b'}};  // Ctrl+Backspace gives 127 as its character
    case kVkTab:
      if (record.shift) return {{KeyKind::BackTab, 0}};
      break;
    default:
      break;
  }
  // The character wins over the virtual key, so extendedKey sees only records without one.
  if (record.character != 0) return bytesOf(textOf(record.character));
  return extendedKey(record.virtualKey);
}

std::vector<InputKey> KeyRecordMapper::map(const KeyRecord& record) {
  // Mapped once and then copied, since textOf uses up the kept surrogate: a second call for the
  // same low half would give a replacement character. A repeat count of 0 still counts as one
  // press.
  const std::vector<InputKey> once = keysOf(record);
  std::vector<InputKey> keys;
  for (int i = 0; i < std::max<int>(record.repeatCount, 1); ++i)
    keys.insert(keys.end(), once.begin(), once.end());
  return keys;
}

}  // namespace torvin

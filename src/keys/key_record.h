// Key events as a console reports them (virtual key, character) mapped to the program's key bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keys/key_decoder.h"

namespace torvin {

// The fields of one key event, as plain values: the Windows console's input record
// carries them, and the mapping stays testable anywhere.
struct KeyRecord {
  bool keyDown = true;
  std::uint16_t repeatCount = 1;
  std::uint16_t virtualKey = 0;
  char16_t character = 0;  // one UTF-16 code unit; 0 for keys that type nothing
  bool shift = false;
  bool alt = false;  // Alt held without Ctrl (Ctrl with Alt is AltGr, which types characters)
};

// Turns one typed character into the bytes of the screen's encoding.
using CharacterEncoder = std::function<std::string(char32_t)>;

// The UTF-8 bytes of a code point.
std::string utf8Of(char32_t codePoint);

// Gives for each event the keys the key handlers read, as the key bytes of key_codes.h (the
// Windows console's key codes): 224 then the code byte for the cursor keys, F11 and F12, 0 then
// the code byte for F1 to F10, 13 for Enter, 27 for Escape, 8 for Backspace, and typed text as
// bytes in the screen's encoding (Shift+Tab is a key of the line editor's only). A character
// outside the Basic Multilingual Plane arrives as two events (a surrogate pair) and comes out
// with the second.
class KeyRecordMapper {
 public:
  explicit KeyRecordMapper(CharacterEncoder encode = utf8Of) : encode_(std::move(encode)) {}

  std::vector<InputKey> map(const KeyRecord& record);
  // For consoles whose keys arrive as VT sequences: the bytes a terminal sends for a key
  // that types a character, "" for any other event. Alt puts Escape before the text, as
  // a terminal does: a console that reads a terminal's Escape and the byte behind it as
  // Alt plus that byte (a mouse report's "ESC [") gives them back so. Shift+Tab is
  // "ESC [ Z", for a console that types a Tab with Shift held instead.
  std::string terminalBytesOf(const KeyRecord& record);

 private:
  std::vector<InputKey> keysOf(const KeyRecord& record);
  // One typed UTF-16 unit as bytes of the screen's encoding; a surrogate pair comes out
  // with its second unit.
  std::string textOf(char16_t unit);

  CharacterEncoder encode_;
  char16_t pendingHighSurrogate_ = 0;
};

}  // namespace torvin

// The control sequences the console sends on every platform that reads them.
#pragma once

#include <string_view>

#include "device/terminal_device.h"  // kClearAndHome, which every device shows

namespace torvin {

// While a line is read, a paste arrives marked, so its line breaks do not end the line.
inline constexpr std::string_view kBracketedPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kBracketedPasteOff = "\x1b[?2004l";
// A screen of the program's own: what it draws never reaches the shell's screen or its
// scrollback, and leaving it brings the shell's screen back as it was.
inline constexpr std::string_view kOwnScreenOn = "\x1b[?1049h";
inline constexpr std::string_view kOwnScreenOff = "\x1b[?1049l";

}  // namespace torvin

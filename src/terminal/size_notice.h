// The screens' size, and the notice that stands in for the screens on a smaller terminal.
#pragma once

#include <string>

#include "device/terminal_size.h"

namespace torvin {

// Every screen is laid out for this size.
inline constexpr TerminalSize kScreenSize{80, 24};

bool holdsScreens(TerminalSize size);

// The notice's text, centred on a terminal of that size, from its top-left corner.
std::string sizeNotice(TerminalSize size);

}  // namespace torvin

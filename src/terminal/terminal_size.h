// The terminal's size, and the notice that stands in for the screens while it is too small.
#pragma once

#include <string>

namespace torvin {

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  bool operator==(const TerminalSize&) const = default;
};

// Every screen is laid out for this size.
inline constexpr TerminalSize kScreenSize{80, 24};

bool holdsScreens(TerminalSize size);

// The notice's text, centred on a terminal of that size, from its top-left corner.
std::string sizeNotice(TerminalSize size);

}  // namespace torvin

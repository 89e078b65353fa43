// The terminal's size, and the notice that stands in for the screens while it is too small.
#pragma once

#include <optional>
#include <string>

namespace torvin {

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  bool operator==(const TerminalSize&) const = default;
};

// Every screen is laid out for this size.
inline constexpr TerminalSize kScreenSize{80, 24};

// The size of the terminal on fd, or nothing when it cannot tell (not a terminal,
// or one that reports no size, as a bare pseudo-terminal does).
std::optional<TerminalSize> terminalSize(int fd);

bool holdsScreens(TerminalSize size);

// The notice's text, centred on a terminal of that size, from its top-left corner.
std::string sizeNotice(TerminalSize size);

}  // namespace torvin

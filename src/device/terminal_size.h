// The terminal's size in characters, as the device tells it.
#pragma once

namespace torvin {

struct TerminalSize {
  int columns = 0;
  int rows = 0;
  bool operator==(const TerminalSize&) const = default;
};

}  // namespace torvin

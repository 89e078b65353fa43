// Writing to the terminal device.
#include "terminal/device_output.h"

#include <algorithm>
#include <cstddef>

namespace torvin {

bool writeWhole(TerminalDevice& device, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t written = device.write(bytes);
    // Zero ends the attempt, since retrying might loop forever.
    if (written == 0) return false;
    // Clamped because remove_prefix with more than size() is undefined behaviour.
    bytes.remove_prefix(std::min(written, bytes.size()));
  }
  return true;
}

}  // namespace torvin

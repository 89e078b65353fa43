// Writing to the terminal device, whose writes may each take only part of the bytes.
#pragma once

#include <string_view>

#include "device/terminal_device.h"

namespace torvin {

// All of the bytes, in as many writes as the device needs; false once the output is gone.
bool writeWhole(TerminalDevice& device, std::string_view bytes);

}  // namespace torvin

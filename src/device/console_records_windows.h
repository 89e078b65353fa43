// One input record of the Windows console as the key or mouse event it gives.
#pragma once

#include <windows.h>

#include <optional>

#include "device/console_host_windows.h"

namespace torvin {

// A key or mouse record as the program's event, nothing for any other record. window is
// the part of the screen buffer the console's window shows (srWindow), where the program
// draws: mouse positions count in the buffer and are reported against it.
std::optional<HostEvent> hostEventOf(const INPUT_RECORD& record, const SMALL_RECT& window);

}  // namespace torvin

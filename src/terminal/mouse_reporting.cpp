// Turning the terminal's mouse reporting on and off, so that no way out leaves it on.
#include <string_view>

#include "terminal/console.h"
#include "terminal/terminal_undo.h"

namespace torvin {
namespace {

// Button presses and releases (1000), motion while a button is held (1002), in the
// SGR form that has no limit on the coordinates (1006). Off in the reverse order.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

}  // namespace

// Sent at once, behind whatever is pending: a later clear must not drop it.
void Console::reportMouse(bool on) {
  if (on == reportingMouse_) return;
  reportingMouse_ = on;
  if (!device_) return;
  if (!on) clearTerminalUndo(TerminalUndoSlot::MouseReporting);
  pending_ += on ? kMouseOn : kMouseOff;
  flush();
  if (on) setTerminalUndo(TerminalUndoSlot::MouseReporting, kMouseOff);
}

// For the ways out and the suspension: straight to the terminal, and the state
// kept, so that it can be turned on again after a suspension.
void Console::sendMouseMode(bool on) {
  if (!device_) return;
  if (!on) clearTerminalUndo(TerminalUndoSlot::MouseReporting);
  writeAll(on ? kMouseOn : kMouseOff);
  if (on) setTerminalUndo(TerminalUndoSlot::MouseReporting, kMouseOff);
}

}  // namespace torvin

// One input record of the Windows console as the key or mouse event it gives.
#include "device/console_records_windows.h"

namespace torvin {
namespace {

KeyRecord keyRecordOf(const KEY_EVENT_RECORD& event) {
  const DWORD state = event.dwControlKeyState;
  // Ctrl is read only to qualify Alt below; the key record carries no Ctrl flag of its own.
  const bool alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
  const bool ctrl = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
  // Windows reports AltGr as right Alt plus left Ctrl, so Alt counts only without Ctrl; otherwise
  // a character typed with AltGr would pass for an Alt combination.
  return KeyRecord{.keyDown = event.bKeyDown != FALSE,
                   .repeatCount = event.wRepeatCount,
                   .virtualKey = event.wVirtualKeyCode,
                   .character = static_cast<char16_t>(event.uChar.UnicodeChar),
                   .shift = (state & SHIFT_PRESSED) != 0,
                   .alt = alt && !ctrl};
}

MouseRecord mouseRecordOf(const MOUSE_EVENT_RECORD& event, const SMALL_RECT& window) {
  // The position stays in buffer coordinates, with the window alongside. dwButtonState holds
  // buttons in its low word and the signed wheel delta in its high word: 0xFF880000 gives no
  // buttons and -120. srWindow's edges are inclusive, hence the + 1: 0 to 79 is 80 columns.
  return MouseRecord{.column = event.dwMousePosition.X,
                     .row = event.dwMousePosition.Y,
                     .buttons = event.dwButtonState & 0xFFFF,
                     .moved = (event.dwEventFlags & MOUSE_MOVED) != 0,
                     .wheeled = (event.dwEventFlags & MOUSE_WHEELED) != 0,
                     .sidewaysWheeled = (event.dwEventFlags & MOUSE_HWHEELED) != 0,
                     .wheelDelta = static_cast<SHORT>(HIWORD(event.dwButtonState)),
                     .window = ConsoleWindow{.left = window.Left,
                                             .top = window.Top,
                                             .columns = window.Right - window.Left + 1,
                                             .rows = window.Bottom - window.Top + 1}};
}

}  // namespace

std::optional<HostEvent> hostEventOf(const INPUT_RECORD& record, const SMALL_RECT& window) {
  // Event is a union, so EventType must be checked before a member is read.
  if (record.EventType == KEY_EVENT) return HostEvent{keyRecordOf(record.Event.KeyEvent), {}};
  if (record.EventType == MOUSE_EVENT) {
    return HostEvent{{}, mouseRecordOf(record.Event.MouseEvent, window)};
  }
  // Resize records end here too; ConsoleHost::read() has already noted them in resized_.
  return std::nullopt;
}

}  // namespace torvin

// What the terminal reports of the mouse, once decoded: the action and the screen cell under it.
#include "keys/mouse_event.h"

#include <charconv>

namespace torvin {
namespace {

constexpr int kButtonBits = 3;
constexpr int kModifierBits = 4 | 8 | 16;  // Shift, Alt, Ctrl
constexpr int kMotionBit = 32;
constexpr int kWheelBit = 64;
constexpr int kExtraButtonBit = 128;  // buttons 8 to 11
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kLegacyRelease = 3;
constexpr int kLegacyOffset = 32;
// Large enough for any screen, small enough that no arithmetic on it overflows.
constexpr int kLargestCoordinate = 100000;

std::optional<MouseAction> pressAction(int code) {
  code &= ~kModifierBits;
  if ((code & kExtraButtonBit) != 0) return std::nullopt;
  const int button = code & kButtonBits;
  if ((code & kWheelBit) != 0) {
    if ((code & kMotionBit) != 0 || button > 1) return std::nullopt;  // sideways wheel
    return button == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
  }
  if ((code & kMotionBit) != 0) {
    if (button == kLeft) return MouseAction::LeftDrag;
    return std::nullopt;
  }
  if (button == kLeft) return MouseAction::LeftPress;
  if (button == kRight) return MouseAction::RightPress;
  return std::nullopt;
}

// A decimal number up to the next ";" or the end; advances past the ";".
std::optional<int> takeNumber(std::string_view& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop == text.data() || value < 0) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
  if (!text.empty()) {
    if (text.front() != ';') return std::nullopt;
    text.remove_prefix(1);
  }
  return value;
}

std::optional<MouseEvent> eventAt(MouseAction action, int column, int row) {
  // Reports count from 1; a 0 or a huge value is no screen cell.
  if (column < 1 || row < 1 || column > kLargestCoordinate || row > kLargestCoordinate) {
    return std::nullopt;
  }
  return MouseEvent{action, column - 1, row - 1};
}

}  // namespace

std::optional<MouseEvent> decodeSgrMouse(std::string_view parameters, char finalByte) {
  if (parameters.empty() || parameters.front() != '<') return std::nullopt;
  if (finalByte != 'M' && finalByte != 'm') return std::nullopt;
  parameters.remove_prefix(1);
  const std::optional<int> code = takeNumber(parameters);
  if (!code || parameters.empty()) return std::nullopt;
  const std::optional<int> column = takeNumber(parameters);
  if (!column || parameters.empty()) return std::nullopt;
  const std::optional<int> row = takeNumber(parameters);
  if (!row || !parameters.empty()) return std::nullopt;
  if (finalByte == 'm') {
    if ((*code & (kWheelBit | kMotionBit)) != 0) return std::nullopt;
    return eventAt(MouseAction::Release, *column, *row);
  }
  const std::optional<MouseAction> action = pressAction(*code);
  if (!action) return std::nullopt;
  return eventAt(*action, *column, *row);
}

std::optional<MouseEvent> decodeLegacyMouse(unsigned char button, unsigned char column,
                                            unsigned char row) {
  if (button < kLegacyOffset || column <= kLegacyOffset || row <= kLegacyOffset) {
    return std::nullopt;
  }
  const int code = button - kLegacyOffset;
  const int x = column - kLegacyOffset;
  const int y = row - kLegacyOffset;
  if ((code & (kWheelBit | kMotionBit | kButtonBits)) == kLegacyRelease) {
    return eventAt(MouseAction::Release, x, y);
  }
  const std::optional<MouseAction> action = pressAction(code);
  if (!action) return std::nullopt;
  return eventAt(*action, x, y);
}

}  // namespace torvin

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
// The button, Shift, Alt, Ctrl, motion, wheel and extra-button bits.
constexpr int kLargestCode = 255;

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

// Digits alone, no larger than largest: a sign, an empty field or a number out of
// range makes the whole report meaningless.
std::optional<int> decimal(std::string_view digits, int largest) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int value = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (parsed.ec != std::errc() || value > largest) return std::nullopt;
  return value;
}

struct SgrFields {
  int code;
  int column;
  int row;
};

// Exactly three numbers parted by ";".
std::optional<SgrFields> sgrFields(std::string_view text) {
  const std::size_t first = text.find(';');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(';', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto code = decimal(text.substr(0, first), kLargestCode);
  const auto column = decimal(text.substr(first + 1, second - first - 1), kLargestCoordinate);
  const auto row = decimal(text.substr(second + 1), kLargestCoordinate);
  if (!code || !column || !row) return std::nullopt;
  return SgrFields{*code, *column, *row};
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
  const std::optional<SgrFields> fields = sgrFields(parameters.substr(1));
  if (!fields) return std::nullopt;
  if (finalByte == 'm') {
    if ((fields->code & (kWheelBit | kMotionBit)) != 0) return std::nullopt;
    return eventAt(MouseAction::Release, fields->column, fields->row);
  }
  const std::optional<MouseAction> action = pressAction(fields->code);
  if (!action) return std::nullopt;
  return eventAt(*action, fields->column, fields->row);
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

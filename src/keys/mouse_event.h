// What the terminal reports of the mouse, once decoded: the action and the screen cell under it.
#pragma once

#include <optional>
#include <string_view>

namespace torvin {

enum class MouseAction {
  LeftPress,
  LeftDrag,  // moved onto another screen cell with the left button held
  RightPress,
  Release,  // of any button
  WheelUp,
  WheelDown,
};

struct MouseEvent {
  MouseAction action;
  int column;  // screen column, counted from 0
  int row;     // screen row, counted from 0

  bool operator==(const MouseEvent&) const = default;
};

// The SGR report "ESC [ < button ; column ; row" ended by "M" (press or motion) or
// "m" (release); parameters are the bytes after "ESC [". Reports the program has no
// use for (the middle button, motion without the left button, sideways wheels) give
// nothing, and so does a malformed one, whole: a field missing, empty or extra, a sign
// or any other byte than digits in it, or a number out of range. Shift, Alt and Ctrl
// held down change nothing.
std::optional<MouseEvent> decodeSgrMouse(std::string_view parameters, char finalByte);

// The older report "ESC [ M" followed by three bytes, each its value + 32, that a
// terminal without the SGR form sends instead.
std::optional<MouseEvent> decodeLegacyMouse(unsigned char button, unsigned char column,
                                            unsigned char row);

}  // namespace torvin

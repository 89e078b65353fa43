// Mouse events as a console reports them (buttons held, position) turned into terminal reports.
#pragma once

#include <cstdint>
#include <string>

namespace torvin {

// The fields of one mouse event, as plain values: the Windows console's input record
// carries them, and the mapping stays testable anywhere.
struct MouseRecord {
  int column = 0;                // in the visible window, counted from 0
  int row = 0;                   // in the visible window, counted from 0
  std::uint32_t buttons = 0;     // the buttons held now: bit 0 left, bit 1 right, bit 2 middle
  bool moved = false;            // a motion, not a press or release
  bool wheeled = false;          // the vertical wheel turned; then wheelDelta tells which way
  bool sidewaysWheeled = false;  // the horizontal wheel turned
  int wheelDelta = 0;            // above 0: away from the user (up)
};

// Gives for each event the SGR report ("ESC [ < button ; column ; row" and "M" or "m")
// that a terminal sends for it, so that the key decoder reads console mice and terminal
// mice alike: a press or release for each button whose state changed, a motion while a
// button is held, the wheel up or down. Events with no report give "".
class MouseRecordReporter {
 public:
  std::string report(const MouseRecord& record);

 private:
  std::uint32_t held_ = 0;
};

}  // namespace torvin

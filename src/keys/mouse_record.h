// Mouse events as a console reports them (buttons held, position) turned into terminal reports.
#pragma once

#include <cstdint>
#include <string>

namespace torvin {

// The cells of a console's buffer that its window shows: the screen the program draws.
struct ConsoleWindow {
  int left = 0;  // the buffer's column and row of the window's top left cell
  int top = 0;
  int columns = 0;
  int rows = 0;
};

// The fields of one mouse event, as plain values: the Windows console's input record
// carries them, and the mapping stays testable anywhere.
struct MouseRecord {
  int column = 0;                // in the console's buffer, counted from 0
  int row = 0;                   // in the console's buffer, counted from 0
  std::uint32_t buttons = 0;     // the buttons held now: bit 0 left, bit 1 right, bit 2 middle
  bool moved = false;            // a motion, not a press or release
  bool wheeled = false;          // the vertical wheel turned; then wheelDelta tells which way
  bool sidewaysWheeled = false;  // the horizontal wheel turned
  int wheelDelta = 0;            // above 0: away from the user (up)
  ConsoleWindow window;          // where the window was when the event was read
};

// Gives for each event the SGR report ("ESC [ < button ; column ; row" and "M" or "m")
// that a terminal sends for it, so that the key decoder reads console mice and terminal
// mice alike: a press or release for each button whose state changed, a motion while a
// button is held, the wheel up or down. Positions count from the window's top left cell.
// A press outside the window is not reported, nor is its release; a reported press's
// release always is, at the window's nearest cell if outside, so that a drag that leaves
// the window still ends. Events with no report give "".
class MouseRecordReporter {
 public:
  std::string report(const MouseRecord& record);

 private:
  std::uint32_t held_ = 0;      // the buttons held at the last event
  std::uint32_t reported_ = 0;  // those among them whose press was reported
};

}  // namespace torvin

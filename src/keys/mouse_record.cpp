// Mouse events as a console reports them (buttons held, position) turned into terminal reports.
#include "keys/mouse_record.h"

#include <algorithm>
#include <optional>

namespace torvin {
namespace {

// Compares each record's button mask with the previous one and writes a report for every known
// button that differs, or for a motion if none does. Two masks carry over between calls: held_
// follows the console, reported_ holds the presses that were sent, and releases and drags depend
// on the second.
constexpr std::uint32_t kLeftBit = 1;
constexpr std::uint32_t kRightBit = 2;
constexpr std::uint32_t kMiddleBit = 4;
constexpr int kLeftCode = 0;
constexpr int kMiddleCode = 1;
constexpr int kRightCode = 2;
constexpr int kMotionCode = 32;
constexpr int kWheelUpCode = 64;
constexpr int kWheelDownCode = 65;

struct Button {
  std::uint32_t bit;
  int code;
};
// The order here decides which report comes first when several buttons change at once, and which
// button a drag names.
constexpr Button kButtons[] = {
    {kLeftBit, kLeftCode}, {kRightBit, kRightCode}, {kMiddleBit, kMiddleCode}};

// A cell of the window, counted from its top left cell.
struct WindowCell {
  int column;
  int row;
};

WindowCell nearestCell(const MouseRecord& record) {
  const ConsoleWindow& window = record.window;
  // The inner max keeps the upper bound from falling below 0 for an empty window, which std::clamp
  // does not allow. With left 10 and 80 columns, buffer column 95 gives 85, clamped to 79.
  return WindowCell{std::clamp(record.column - window.left, 0, std::max(window.columns - 1, 0)),
                    std::clamp(record.row - window.top, 0, std::max(window.rows - 1, 0))};
}

std::optional<WindowCell> cellInWindow(const MouseRecord& record) {
  const ConsoleWindow& window = record.window;
  const int column = record.column - window.left;
  const int row = record.row - window.top;
  if (column < 0 || row < 0 || column >= window.columns || row >= window.rows) return std::nullopt;
  return WindowCell{column, row};
}

std::string sgrReport(int code, WindowCell cell, bool press) {
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(cell.column + 1) + ";" +
         std::to_string(cell.row + 1) + (press ? "M" : "m");
}

std::string wheelReport(int delta, WindowCell cell) {
  if (delta == 0) return "";
  return sgrReport(delta > 0 ? kWheelUpCode : kWheelDownCode, cell, true);
}

// A button pressed or let go; reported holds the buttons whose press was reported.
std::string buttonReport(const Button& button, const MouseRecord& record,
                         std::optional<WindowCell> cell, std::uint32_t& reported) {
  if ((record.buttons & button.bit) != 0) {
    if (!cell) return "";
    reported |= button.bit;
    return sgrReport(button.code, *cell, true);
  }
  // A press made outside the window never set this bit, so its release stays silent too.
  if ((reported & button.bit) == 0) return "";
  reported &= ~button.bit;
  return sgrReport(button.code, cell ? *cell : nearestCell(record), false);
}

// A motion reports the first of the buttons held.
std::string motionReport(std::uint32_t buttons, WindowCell cell) {
  for (const Button& button : kButtons) {
    // A left drag is 0 | 32 = 32, a right drag 2 | 32 = 34.
    if ((buttons & button.bit) != 0) return sgrReport(button.code | kMotionCode, cell, true);
  }
  return "";
}

}  // namespace

std::string MouseRecordReporter::report(const MouseRecord& record) {
  const std::optional<WindowCell> cell = cellInWindow(record);
  if (record.sidewaysWheeled) return "";
  // Wheel records return before held_ is updated, so a button change they carry is still found by
  // the next other record.
  if (record.wheeled) return cell ? wheelReport(record.wheelDelta, *cell) : "";
  // Held 1 and now 3 give 2: only the right button is handled.
  const std::uint32_t changed = held_ ^ record.buttons;
  held_ = record.buttons;
  std::string reports;
  for (const Button& button : kButtons) {
    if ((changed & button.bit) != 0) reports += buttonReport(button, record, cell, reported_);
  }
  // Masking with reported_ keeps a button pressed outside the window from starting a drag once
  // inside.
  if (changed == 0 && record.moved && cell)
    reports += motionReport(record.buttons & reported_, *cell);
  return reports;
}

}  // namespace torvin

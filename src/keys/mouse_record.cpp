// Mouse events as a console reports them (buttons held, position) turned into terminal reports.
#include "keys/mouse_record.h"

namespace torvin {
namespace {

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
constexpr Button kButtons[] = {
    {kLeftBit, kLeftCode}, {kRightBit, kRightCode}, {kMiddleBit, kMiddleCode}};

std::string sgrReport(int code, const MouseRecord& record, bool press) {
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(record.column + 1) + ";" +
         std::to_string(record.row + 1) + (press ? "M" : "m");
}

}  // namespace

std::string MouseRecordReporter::report(const MouseRecord& record) {
  if (record.column < 0 || record.row < 0 || record.sidewaysWheeled) return "";
  if (record.wheeled) {
    if (record.wheelDelta == 0) return "";
    return sgrReport(record.wheelDelta > 0 ? kWheelUpCode : kWheelDownCode, record, true);
  }
  std::string reports;
  const std::uint32_t changed = held_ ^ record.buttons;
  for (const Button& button : kButtons) {
    if ((changed & button.bit) != 0) {
      reports += sgrReport(button.code, record, (record.buttons & button.bit) != 0);
    }
  }
  if (changed == 0 && record.moved) {
    for (const Button& button : kButtons) {
      if ((record.buttons & button.bit) != 0) {
        reports += sgrReport(button.code | kMotionCode, record, true);
        break;
      }
    }
  }
  held_ = record.buttons;
  return reports;
}

}  // namespace torvin

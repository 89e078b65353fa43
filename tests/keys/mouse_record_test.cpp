// Console mouse events turned into the reports a terminal sends, and read back by the decoder.
#include "keys/mouse_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/key_decoder.h"

namespace torvin {
namespace {

constexpr std::uint32_t kLeft = 1;
constexpr std::uint32_t kRight = 2;
constexpr std::uint32_t kMiddle = 4;

MouseRecord at(int column, int row, std::uint32_t buttons, bool moved = false) {
  return MouseRecord{column, row, buttons, moved, false, false, 0};
}

MouseRecord wheel(int delta, bool sideways = false) {
  return MouseRecord{4, 2, 0, false, !sideways, sideways, delta};
}

struct Case {
  const char* what;
  std::vector<MouseRecord> records;
  std::string reports;
};

TEST(MouseRecordTest, EventsBecomeTheReportsATerminalSends) {
  const Case cases[] = {
      {"a left click, counted from 1", {at(0, 0, kLeft), at(0, 0, 0)}, "\x1b[<0;1;1M\x1b[<0;1;1m"},
      {"a drag with the left button",
       {at(3, 4, kLeft), at(5, 4, kLeft, true), at(5, 4, 0)},
       "\x1b[<0;4;5M\x1b[<32;6;5M\x1b[<0;6;5m"},
      {"a right click", {at(9, 1, kRight), at(9, 1, 0)}, "\x1b[<2;10;2M\x1b[<2;10;2m"},
      {"the middle button", {at(1, 1, kMiddle)}, "\x1b[<1;2;2M"},
      {"motion with no button", {at(2, 2, 0, true)}, ""},
      {"the right pressed while the left is held",
       {at(1, 1, kLeft), at(1, 1, kLeft | kRight)},
       "\x1b[<0;2;2M\x1b[<2;2;2M"},
      {"the wheel up and down", {wheel(120), wheel(-120)}, "\x1b[<64;5;3M\x1b[<65;5;3M"},
      {"the sideways wheel", {wheel(120, true)}, ""},
      {"a position above the window", {at(1, -1, kLeft)}, ""},
  };
  for (const Case& c : cases) {
    MouseRecordReporter reporter;
    std::string reports;
    for (const MouseRecord& record : c.records)
      reports += reporter.report(record);
    EXPECT_EQ(reports, c.reports) << c.what;
  }
}

TEST(MouseRecordTest, TheKeyDecoderReadsTheReports) {
  MouseRecordReporter reporter;
  KeyDecoder decoder;
  for (const MouseRecord& record : {at(6, 3, kLeft), at(7, 3, kLeft, true), at(7, 3, 0)}) {
    for (char byte : reporter.report(record))
      decoder.feed(static_cast<unsigned char>(byte));
  }
  const std::vector<MouseEvent> expected = {
      {MouseAction::LeftPress, 6, 3}, {MouseAction::LeftDrag, 7, 3}, {MouseAction::Release, 7, 3}};
  for (const MouseEvent& event : expected) {
    ASSERT_TRUE(decoder.hasKey());
    ASSERT_EQ(decoder.nextKey(), KeyDecoder::kMouseInput);
    EXPECT_EQ(decoder.takeMouse(), event);
  }
}

}  // namespace
}  // namespace torvin

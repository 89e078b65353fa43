// Console mouse events turned into the reports a terminal sends, and read back by the decoder.
#include "keys/mouse_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys/key_decoder.h"

namespace torvin {
namespace {

// Turns console mouse records into the text reports of a terminal and checks them exactly, then
// feeds such reports to a KeyDecoder to show that both ends agree. A record tells which buttons
// are held, not what changed, so the reporter has to compare it with the one before; the records
// of a case therefore go through one reporter in order. Positions are buffer cells, and the window
// in each record decides what they become in the report.
constexpr std::uint32_t kLeft = 1;
constexpr std::uint32_t kRight = 2;
constexpr std::uint32_t kMiddle = 4;

// An 80 x 24 window on the buffer's first rows.
constexpr ConsoleWindow kTopWindow{0, 0, 80, 24};
// The same window scrolled down the buffer and to the right.
constexpr ConsoleWindow kScrolledWindow{5, 100, 80, 24};

// The buttons are a mask of those held after the event, so 0 following kLeft is the release.
MouseRecord at(int column, int row, std::uint32_t buttons, bool moved = false,
               ConsoleWindow window = kTopWindow) {
  return MouseRecord{column, row, buttons, moved, false, false, 0, window};
}

// Exactly one of the two wheel flags is set. A positive delta on the upright wheel reports button
// 64, a negative one 65, and the fixed cell 4,2 shows as 5;3.
MouseRecord wheel(int delta, bool sideways = false, int row = 2) {
  return MouseRecord{4, row, 0, false, !sideways, sideways, delta, kTopWindow};
}

// The window's first cell is 5,100, so 42,112 is reported as 42 - 5 + 1 = 38 and 112 - 100 + 1 =
// 13. Its last cell is 84,123, reported as 80;24.
MouseRecord scrolled(int column, int row, std::uint32_t buttons, bool moved = false) {
  return at(column, row, buttons, moved, kScrolledWindow);
}

struct Case {
  const char* what;
  std::vector<MouseRecord> records;
  std::string reports;
};

TEST(MouseRecordTest, EventsBecomeTheReportsATerminalSends) {
  // A press outside the window reports nothing, and neither does its later release. A drag that
  // began inside is different: its release at 90,130 is still sent, drawn back to 80;24, so the
  // reader does not believe the button is held.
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
      {"positions count from the window's top left cell",
       {scrolled(42, 112, kRight), scrolled(42, 112, 0)},
       "\x1b[<2;38;13M\x1b[<2;38;13m"},
      {"a click on the window's last row and column",
       {scrolled(84, 123, kLeft), scrolled(84, 123, 0)},
       "\x1b[<0;80;24M\x1b[<0;80;24m"},
      {"presses, motions and wheels outside the window, and their releases",
       {scrolled(42, 99, kLeft), scrolled(42, 124, kRight), scrolled(85, 110, kRight, true),
        scrolled(4, 110, kRight, true), wheel(120, false, 24), at(9998, 32000, kLeft),
        scrolled(42, 112, 0)},
       ""},
      {"a drag that leaves the window ends at its edge",
       {scrolled(42, 112, kLeft), scrolled(42, 130, kLeft, true), scrolled(90, 130, 0),
        scrolled(42, 112, kLeft)},
       "\x1b[<0;38;13M\x1b[<0;80;24m\x1b[<0;38;13M"},
  };
  for (const Case& c : cases) {
    // The reporter remembers the buttons held, so each case starts with a fresh one.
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
  // Reporter and decoder both live across the three records: the motion is a left drag only
  // because the press came first.
  for (const MouseRecord& record : {at(6, 3, kLeft), at(7, 3, kLeft, true), at(7, 3, 0)}) {
    for (char byte : reporter.report(record))
      decoder.feed(static_cast<unsigned char>(byte));
  }
  // The reporter adds 1 and the decoder takes it off again; with the window at 0,0 the events have
  // the same cells as the records.
  const std::vector<MouseEvent> expected = {
      {MouseAction::LeftPress, 6, 3}, {MouseAction::LeftDrag, 7, 3}, {MouseAction::Release, 7, 3}};
  for (const MouseEvent& event : expected) {
    // Fatal, so that no key is taken from an empty queue.
    ASSERT_TRUE(decoder.hasKey());
    ASSERT_EQ(decoder.nextKey(), KeyDecoder::kMouseInput);
    EXPECT_EQ(decoder.takeMouse(), event);
  }
}

}  // namespace
}  // namespace torvin

// The Windows console's input records as the program reads them with VT input: mouse events
// against the window it draws, and a terminal's mouse report as a console types it.
#include "device/console_records_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "keys/key_decoder.h"
#include "keys/key_record.h"
#include "keys/mouse_record.h"

namespace torvin {
namespace {

// An 80 x 24 window on columns 5 to 84 and rows 100 to 123 of the buffer.
constexpr SMALL_RECT kWindow{5, 100, 84, 123};
constexpr DWORD kLeft = FROM_LEFT_1ST_BUTTON_PRESSED;
constexpr DWORD kRight = RIGHTMOST_BUTTON_PRESSED;

INPUT_RECORD mouse(SHORT column, SHORT row, DWORD buttons) {
  INPUT_RECORD record{};
  record.EventType = MOUSE_EVENT;
  record.Event.MouseEvent.dwMousePosition = COORD{column, row};
  record.Event.MouseEvent.dwButtonState = buttons;
  return record;
}

// The virtual key is left 0: only the character and the modifiers matter here.
INPUT_RECORD key(bool down, wchar_t character, DWORD modifiers = 0) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.uChar.UnicodeChar = character;
  record.Event.KeyEvent.dwControlKeyState = modifiers;
  return record;
}

// The records a console that reads a terminal gives for its bytes: Escape and the byte
// behind it become Alt plus that byte; capitals and "<" come with Shift.
std::vector<INPUT_RECORD> typedByTerminal(std::string_view bytes) {
  std::vector<INPUT_RECORD> records;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    DWORD modifiers = 0;
    if (bytes[i] == '\x1b') {
      modifiers = LEFT_ALT_PRESSED;
      ++i;
    }
    const char c = bytes[i];
    if ((c >= 'A' && c <= 'Z') || c == '<') modifiers |= SHIFT_PRESSED;
    records.push_back(key(true, static_cast<wchar_t>(c), modifiers));
    records.push_back(key(false, static_cast<wchar_t>(c), modifiers));
  }
  return records;
}

// What the key decoder reads of the records, as the console device passes them on with
// VT input: mouse events, and any other key as "key".
struct Decoded {
  std::vector<MouseEvent> mice;
  std::string keys;
};

Decoded decode(const std::vector<INPUT_RECORD>& records) {
  KeyRecordMapper keys;
  MouseRecordReporter mice;
  KeyDecoder decoder;
  for (const INPUT_RECORD& record : records) {
    const std::optional<HostEvent> event = hostEventOf(record, kWindow);
    if (!event) {
      ADD_FAILURE() << "a key or mouse record gave no event";
      continue;
    }
    for (char byte : event->mouse ? mice.report(*event->mouse) : keys.terminalBytesOf(*event->key))
      decoder.feed(static_cast<unsigned char>(byte));
  }
  decoder.expire();
  Decoded decoded;
  while (decoder.hasKey()) {
    const int code = decoder.nextKey();
    if (code == KeyDecoder::kMouseInput) {
      decoded.mice.push_back(decoder.takeMouse());
    } else {
      decoded.keys += static_cast<char>(code);
    }
  }
  return decoded;
}

TEST(ConsoleRecordsTest, MousePositionsCountInTheWindow) {
  // Clicks on the window's row 12, its top left and its bottom right cells, then above,
  // below, beside and far out of it.
  const Decoded decoded =
      decode({mouse(42, 112, kRight), mouse(42, 112, 0), mouse(5, 100, kLeft), mouse(5, 100, 0),
              mouse(84, 123, kLeft), mouse(84, 123, 0), mouse(42, 99, kLeft), mouse(42, 99, 0),
              mouse(42, 124, kRight), mouse(42, 124, 0), mouse(4, 110, kLeft),
              mouse(85, 110, kLeft), mouse(9998, 32000, kRight), mouse(9998, 32000, 0)});
  const std::vector<MouseEvent> expected = {
      {MouseAction::RightPress, 37, 12}, {MouseAction::Release, 37, 12},
      {MouseAction::LeftPress, 0, 0},    {MouseAction::Release, 0, 0},
      {MouseAction::LeftPress, 79, 23},  {MouseAction::Release, 79, 23},
  };
  EXPECT_EQ(decoded.mice, expected);
  EXPECT_EQ(decoded.keys, "");
}

TEST(ConsoleRecordsTest, ATerminalsMouseReportTypedAsAltAndKeysIsAReportAgain) {
  const Decoded click = decode(typedByTerminal("\x1b[<2;38;14M\x1b[<2;38;14m"));
  const std::vector<MouseEvent> expected = {{MouseAction::RightPress, 37, 13},
                                            {MouseAction::Release, 37, 13}};
  EXPECT_EQ(click.mice, expected);
  EXPECT_EQ(click.keys, "");
  // Far out of range: the screens see no key of it.
  EXPECT_EQ(decode(typedByTerminal("\x1b[<2;9999;99999M")).keys, "");
}

TEST(ConsoleRecordsTest, AltGrTypesItsCharacterAlone) {
  KeyRecordMapper keys;
  auto bytesOf = [&keys](DWORD modifiers) {
    return keys.terminalBytesOf(*hostEventOf(key(true, L'@', modifiers), kWindow)->key);
  };
  EXPECT_EQ(bytesOf(RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED), "@");
  EXPECT_EQ(bytesOf(RIGHT_ALT_PRESSED), "\x1b@");
  EXPECT_EQ(bytesOf(LEFT_ALT_PRESSED), "\x1b@");
}

}  // namespace
}  // namespace torvin

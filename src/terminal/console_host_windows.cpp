// The Windows console itself: modes and code pages kept and put back, key events, frames out.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <csignal>

#include "terminal/console_host.h"
#include "terminal/console_sequences.h"
#include "text/rendition.h"

namespace torvin {
namespace {

// How long the window-closing handler waits for the program to put the console back.
constexpr DWORD kCloseGraceMs = 2000;
// One read takes at most this many records; the rest stay queued and keep the input handle
// signalled, so the next wait returns at once.
constexpr DWORD kRecordsPerRead = 64;
constexpr std::size_t kLargestWrite = 1 << 20;

// The first signal wins and is not put back to 0, so once one has come every later read() reports
// Interrupt, even from a new ConsoleHost.
std::atomic<int> gTerminationSignal{0};
HANDLE gInterrupt = nullptr;  // signalled by the control handler, wakes the key reader
HANDLE gRestored = nullptr;   // signalled once the console is put back

// Runs on a thread of its own. The reader ends the session; for a closing window
// the process is ended when this returns, so it waits for the console to be restored.
BOOL WINAPI onControl(DWORD event) {
  int signal = SIGTERM;
  if (event == CTRL_C_EVENT) signal = SIGINT;
  if (event == CTRL_BREAK_EVENT) signal = SIGBREAK;
  int none = 0;
  // Swaps only while the value is still 0: Ctrl+C followed by closing the window leaves SIGINT
  // here. The store comes before SetEvent so that the woken reader finds the signal set.
  gTerminationSignal.compare_exchange_strong(none, signal);
  SetEvent(gInterrupt);
  if (signal == SIGTERM) WaitForSingleObject(gRestored, kCloseGraceMs);
  return TRUE;
}

KeyRecord keyRecordOf(const KEY_EVENT_RECORD& event) {
  return KeyRecord{event.bKeyDown != FALSE, event.wRepeatCount, event.wVirtualKeyCode,
                   static_cast<char16_t>(event.uChar.UnicodeChar),
                   (event.dwControlKeyState & SHIFT_PRESSED) != 0};
}

// Blanks the whole buffer, scroll-back included, not just the visible window: a buffer of 120 by
// 300 fills 36000 cells. Attributes are filled as well, since writing spaces alone would leave old
// colours behind.
void clearWithoutVt(HANDLE output) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD done = 0;
  FillConsoleOutputCharacterW(output, L' ', cells, COORD{0, 0}, &done);
  FillConsoleOutputAttribute(output, info.wAttributes, cells, COORD{0, 0}, &done);
  SetConsoleCursorPosition(output, COORD{0, 0});
}

}  // namespace

std::unique_ptr<ConsoleHost> ConsoleHost::attach(void* input, void* output) {
  DWORD mode = 0;
  // GetConsoleMode fails on a file or pipe, which makes it the test for a console.
  if (!GetConsoleMode(input, &mode) || !GetConsoleMode(output, &mode)) return nullptr;
  return std::unique_ptr<ConsoleHost>(new ConsoleHost(input, output));
}

ConsoleHost::ConsoleHost(void* input, void* output) : input_(input), output_(output) {
  GetConsoleMode(input_, &inputMode_);
  GetConsoleMode(output_, &outputMode_);
  inputCodePage_ = GetConsoleCP();
  outputCodePage_ = GetConsoleOutputCP();

  // Both events are manual-reset and are reused by later hosts. Once set, gInterrupt stays set, so
  // no wake-up is lost when the handler runs between two reads.
  if (gInterrupt == nullptr) gInterrupt = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (gRestored == nullptr) gRestored = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // An earlier host's destructor leaves this event set; without the reset, the handler for a
  // closing window would return before this host had restored the console.
  ResetEvent(gRestored);
  SetConsoleCtrlHandler(onControl, TRUE);

  const DWORD output_mode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
  // A console that doesn't know the VT flag rejects the whole call, so the basic modes are then
  // set on their own.
  vtOutput_ = SetConsoleMode(output_, output_mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
  if (!vtOutput_) SetConsoleMode(output_, output_mode);

  codePage949_ = outputCodePage_ == kKoreanCodePage;
  if (!codePage949_) {
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
  }
}

ConsoleHost::~ConsoleHost() {
  SetConsoleOutputCP(outputCodePage_);
  SetConsoleCP(inputCodePage_);
  SetConsoleMode(output_, outputMode_);
  SetConsoleMode(input_, inputMode_);
  SetConsoleCtrlHandler(onControl, FALSE);
  // Comes last: it releases a handler waiting on a closing window, after which the process may end
  // at any moment.
  SetEvent(gRestored);
}

std::optional<TerminalSize> ConsoleHost::size() const {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output_, &info)) return std::nullopt;
  // Window edges are inclusive, hence the + 1: Left 0 and Right 79 make 80 columns.
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  if (columns <= 0 || rows <= 0) return std::nullopt;
  return TerminalSize{columns, rows};
}

void ConsoleHost::setRawInput(bool on) {
  // Built from scratch, without line input or echo, so VT input set earlier is switched off too.
  // The quick-edit choice found at the start is kept, and it only takes effect together with
  // ENABLE_EXTENDED_FLAGS.
  const DWORD raw = ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
                    (inputMode_ & ENABLE_QUICK_EDIT_MODE);
  SetConsoleMode(input_, on ? raw : inputMode_);
}

std::size_t ConsoleHost::write(std::string_view bytes) {
  std::size_t cleared = 0;
  if (!vtOutput_ && bytes.starts_with(kClearAndHome)) {
    clearWithoutVt(output_);
    cleared = kClearAndHome.size();
    bytes.remove_prefix(cleared);
    if (bytes.empty()) return cleared;
  }
  // A larger frame goes out in part, so the caller has to go on from the returned count, which
  // includes the clear sequence handled above.
  const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestWrite));
  DWORD written = 0;
  if (!WriteFile(output_, bytes.data(), chunk, &written, nullptr) || written == 0) return 0;
  return cleared + written;
}

HostInput ConsoleHost::read(int milliseconds, std::vector<KeyRecord>& keys) {
  const HANDLE waitOn[] = {gInterrupt, input_};
  const DWORD limit = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  // The interrupt event is first because the lowest signalled index is reported; index 1 therefore
  // means input.
  const DWORD woken = WaitForMultipleObjects(2, waitOn, FALSE, limit);
  if (terminationSignal() != 0) return HostInput::Interrupt;
  if (woken != WAIT_OBJECT_0 + 1) return HostInput::TimedOut;

  INPUT_RECORD records[kRecordsPerRead];
  DWORD count = 0;
  if (!ReadConsoleInputW(input_, records, kRecordsPerRead, &count)) return HostInput::Interrupt;
  for (DWORD i = 0; i < count; ++i) {
    if (records[i].EventType == KEY_EVENT) keys.push_back(keyRecordOf(records[i].Event.KeyEvent));
    // Several size changes collapse into one flag, which stays set until takeResize() clears it.
    if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) resized_ = true;
  }
  return HostInput::Events;
}

bool ConsoleHost::takeResize() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

bool ConsoleHost::setVtInput(bool on) {
  DWORD mode = 0;
  if (!GetConsoleMode(input_, &mode)) return false;
  // Starts from the mode in force rather than the saved one, so raw input stays as it is.
  mode = on ? mode | ENABLE_VIRTUAL_TERMINAL_INPUT : mode & ~DWORD{ENABLE_VIRTUAL_TERMINAL_INPUT};
  return SetConsoleMode(input_, mode) != FALSE;
}

int ConsoleHost::terminationSignal() {
  return gTerminationSignal.load();
}

}  // namespace torvin

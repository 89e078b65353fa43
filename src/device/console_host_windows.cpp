// The Windows console itself: modes and code pages kept and put back, input events, frames out.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>

#include "device/console_host_windows.h"
#include "device/console_records_windows.h"
#include "device/terminal_device.h"
#include "text/rendition.h"

namespace torvin {
namespace {

// How long the window-closing handler holds the process for the program to put the
// console back and keep an unsaved maze: Windows ends it anyway after 5 seconds.
constexpr DWORD kCloseGraceMs = 4000;
constexpr DWORD kRecordsPerRead = 64;
constexpr std::size_t kLargestWrite = 1 << 20;
// What a console program ended by Ctrl+C or its window ends with.
constexpr UINT kControlCExit = 0xC000013A;

std::atomic<int> gTerminationSignal{0};
HANDLE gInterrupt = nullptr;  // signalled by the control handler, wakes the readers
HANDLE gFinished = nullptr;   // signalled once the program has done all it must

// Runs on a thread of its own, and stays installed until the process ends, so that a
// window closed while the maze is kept waits for the write. Windows ends the process as
// soon as a closing event's handler returns: it returns once the program is finished.
BOOL WINAPI onControl(DWORD event) {
  int signal = SIGTERM;
  if (event == CTRL_C_EVENT) signal = SIGINT;
  if (event == CTRL_BREAK_EVENT) signal = SIGBREAK;
  int none = 0;
  gTerminationSignal.compare_exchange_strong(none, signal);
  SetEvent(gInterrupt);
  if (signal == SIGTERM) WaitForSingleObject(gFinished, kCloseGraceMs);
  return TRUE;
}

void catchControlEvents() {
  static const bool caught = [] {
    gInterrupt = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    gFinished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return SetConsoleCtrlHandler(onControl, TRUE) != FALSE;
  }();
  static_cast<void>(caught);
}

bool isConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != FALSE;
}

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
  const bool consoleInput = isConsole(input);
  const bool consoleOutput = isConsole(output);
  if (!consoleInput && !consoleOutput) return nullptr;
  return std::unique_ptr<ConsoleHost>(new ConsoleHost(input, output, consoleInput, consoleOutput));
}

ConsoleHost::ConsoleHost(void* input, void* output, bool consoleInput, bool consoleOutput)
    : input_(input), output_(output), consoleInput_(consoleInput), consoleOutput_(consoleOutput) {
  if (consoleInput_) GetConsoleMode(input_, &inputMode_);
  if (consoleOutput_) GetConsoleMode(output_, &outputMode_);
  inputCodePage_ = GetConsoleCP();
  outputCodePage_ = GetConsoleOutputCP();
  catchControlEvents();

  if (consoleOutput_) {
    const DWORD mode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
    vtOutput_ = SetConsoleMode(output_, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != FALSE;
    if (!vtOutput_) SetConsoleMode(output_, mode);
  }
  codePage949_ = outputCodePage_ == kKoreanCodePage;
  if (!codePage949_) {
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
  }
}

ConsoleHost::~ConsoleHost() {
  SetConsoleOutputCP(outputCodePage_);
  SetConsoleCP(inputCodePage_);
  if (consoleOutput_) SetConsoleMode(output_, outputMode_);
  if (consoleInput_) SetConsoleMode(input_, inputMode_);
}

std::optional<TerminalSize> ConsoleHost::size() const {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!consoleOutput_ || !GetConsoleScreenBufferInfo(output_, &info)) return std::nullopt;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  if (columns <= 0 || rows <= 0) return std::nullopt;
  return TerminalSize{columns, rows};
}

// The console's own selection by mouse (quick edit) is kept unless the mouse is read.
void ConsoleHost::setRawInput(bool on) {
  if (!consoleInput_) return;
  raw_ = on;
  if (!on) {
    SetConsoleMode(input_, inputMode_);
    vtInput_ = false;
    return;
  }
  const DWORD raw = ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
                    (mouseInput_ ? ENABLE_MOUSE_INPUT : (inputMode_ & ENABLE_QUICK_EDIT_MODE));
  vtInput_ = SetConsoleMode(input_, raw | ENABLE_VIRTUAL_TERMINAL_INPUT) != FALSE;
  if (!vtInput_) SetConsoleMode(input_, raw);
}

void ConsoleHost::setMouseInput(bool on) {
  mouseInput_ = on;
  if (raw_) setRawInput(true);
}

std::size_t ConsoleHost::write(std::string_view bytes) {
  std::size_t cleared = 0;
  if (consoleOutput_ && !vtOutput_ && bytes.starts_with(kClearAndHome)) {
    clearWithoutVt(output_);
    cleared = kClearAndHome.size();
    bytes.remove_prefix(cleared);
    if (bytes.empty()) return cleared;
  }
  const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestWrite));
  DWORD written = 0;
  if (!WriteFile(output_, bytes.data(), chunk, &written, nullptr) || written == 0) return 0;
  return cleared + written;
}

HostInput ConsoleHost::read(int milliseconds, std::vector<HostEvent>& events) {
  const HANDLE waitOn[] = {gInterrupt, input_};
  const DWORD limit = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
  const DWORD woken = WaitForMultipleObjects(2, waitOn, FALSE, limit);
  if (terminationSignal() != 0) return HostInput::Interrupt;
  if (woken == WAIT_TIMEOUT) return HostInput::TimedOut;
  if (woken != WAIT_OBJECT_0 + 1) return HostInput::Failed;

  INPUT_RECORD records[kRecordsPerRead];
  DWORD count = 0;
  if (!ReadConsoleInputW(input_, records, kRecordsPerRead, &count)) return HostInput::Failed;
  // A window that cannot be told is taken to cover the whole buffer.
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(output_, &info)) info.srWindow = {0, 0, SHRT_MAX, SHRT_MAX};
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) resized_ = true;
    if (record.EventType == MOUSE_EVENT && !mouseInput_) continue;
    if (auto event = hostEventOf(record, info.srWindow)) events.push_back(std::move(*event));
  }
  return HostInput::Events;
}

bool ConsoleHost::takeResize() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

int ConsoleHost::terminationSignal() {
  return gTerminationSignal.load();
}

void* ConsoleHost::terminationEvent() {
  return gInterrupt;
}

void ConsoleHost::endTerminated() {
  std::fflush(nullptr);
  if (gFinished != nullptr) SetEvent(gFinished);
  ExitProcess(kControlCExit);
}

}  // namespace torvin

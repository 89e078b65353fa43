// The console's side on Windows: a console's key events, or plain bytes from a file or pipe.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "keys/key_record.h"
#include "terminal/console.h"
#include "terminal/console_host.h"
#include "terminal/console_sequences.h"
#include "terminal/session_end.h"

namespace torvin {

struct Console::Device {
  std::unique_ptr<ConsoleHost> host;
  KeyRecordMapper mapper;
};

namespace {

constexpr int kProbeWaitMs = 200;
constexpr DWORD kPollStepMs = 5;

HANDLE handleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// Typed text goes on in the screen's encoding; in the code page 949 rendition a
// character that code page lacks becomes "?".
std::string codePage949Of(char32_t codePoint) {
  wchar_t units[2] = {static_cast<wchar_t>(codePoint), 0};
  int count = 1;
  if (codePoint >= 0x10000) {
    units[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    count = 2;
  }
  char bytes[8];
  const int length =
      WideCharToMultiByte(kKoreanCodePage, 0, units, count, bytes, sizeof bytes, nullptr, nullptr);
  return std::string(bytes, static_cast<std::size_t>(std::max(length, 0)));
}

// For input that is not a console: whether bytes can be read within the time.
bool bytesWaiting(HANDLE input, int milliseconds) {
  switch (GetFileType(input)) {
    case FILE_TYPE_PIPE:
      for (int waited = 0;; waited += kPollStepMs) {
        DWORD available = 0;
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr)) return true;
        if (available > 0) return true;
        if (milliseconds >= 0 && waited >= milliseconds) return false;
        Sleep(kPollStepMs);
      }
    case FILE_TYPE_CHAR:
      return WaitForSingleObject(input, milliseconds < 0 ? INFINITE : milliseconds) ==
             WAIT_OBJECT_0;
    default:
      return true;  // a file: a read answers at once, at worst with its end
  }
}

// Where a console reports the cursor position, the column after "─" tells the width
// the console gives that glyph.
std::optional<int> reportedColumn(std::string& reply) {
  const std::size_t start = reply.rfind("\x1b[");
  int row = 0;
  int column = 0;
  char end = 0;
  if (start == std::string::npos || reply.back() != 'R' ||
      std::sscanf(reply.c_str() + start, "\x1b[%d;%d%c", &row, &column, &end) != 3 || end != 'R') {
    return std::nullopt;
  }
  reply.erase(start);
  return column;
}

}  // namespace

Console::Console(int inputFd, int outputFd, Rendition rendition)
    : inputFd_(inputFd), outputFd_(outputFd), rendition_(rendition) {
  // Bytes pass unchanged: no CR LF for a line feed, and no end of input at 0x1A.
  _setmode(inputFd_, _O_BINARY);
  _setmode(outputFd_, _O_BINARY);
  if (auto host = ConsoleHost::attach(handleOf(inputFd_), handleOf(outputFd_))) {
    if (host->showsCodePage949()) {
      rendition_ = Rendition::Cp949;
    } else if (rendition_ == Rendition::Cp949) {
      rendition_ = Rendition::Utf8Narrow;
    }
    CharacterEncoder encode = utf8Of;
    if (rendition_ == Rendition::Cp949) encode = codePage949Of;
    device_ = std::make_unique<Device>(Device{std::move(host), KeyRecordMapper(encode)});
  }
}

Console::~Console() {
  writeAll(pending_);
  pending_.clear();
  if (reportingMouse_) sendMouseMode(false);
}

std::unique_ptr<Console> Console::openStandard() {
  const bool korean = GetConsoleOutputCP() == kKoreanCodePage;
  return open(_fileno(stdin), _fileno(stdout), korean ? Rendition::Cp949 : Rendition::Utf8Narrow);
}

std::unique_ptr<Console> Console::open(int inputFd, int outputFd, Rendition forLocale) {
  auto console = std::make_unique<Console>(inputFd, outputFd, forLocale);
  if (console->device_ && console->rendition_ != Rendition::Cp949) console->probeGlyphWidth();
  return console;
}

bool Console::writeAll(std::string_view bytes) {
  if (device_) return device_->host->write(bytes);
  while (!bytes.empty()) {
    const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20));
    const int count = _write(outputFd_, bytes.data(), static_cast<unsigned>(chunk));
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

void Console::checkSignals() {
  if (!device_) return;
  if (int signal = ConsoleHost::terminationSignal(); signal != 0) throw SessionEnded{signal};
  if (device_->host->takeResize()) redrawScreen();
}

void Console::suspend() {}  // Windows consoles have no job control

bool Console::readByte(unsigned char& byte, bool checkSize) {
  for (;;) {
    const bool fits = !checkSize || screenFits();
    if (_read(inputFd_, &byte, 1) != 1) return false;
    if (fits) return true;  // otherwise typed at the size notice: dropped
  }
}

bool Console::feedInput() {
  if (!device_) {
    unsigned char byte = 0;
    if (!readByte(byte)) return false;
    decoder_.feed(byte);
    return true;
  }
  checkSignals();
  const bool fits = screenFits();
  std::vector<KeyRecord> records;
  const HostInput input = device_->host->read(-1, records);
  checkSignals();
  if (input == HostInput::Interrupt) return false;
  if (!fits) return true;  // keys typed at the size notice are dropped
  for (const KeyRecord& record : records) {
    for (const InputKey& key : device_->mapper.map(record))
      decoder_.push(key);
  }
  return true;
}

bool Console::waitForInput(int milliseconds) {
  if (!device_) return bytesWaiting(handleOf(inputFd_), milliseconds);
  for (int waited = 0;; waited += kPollStepMs) {
    checkSignals();
    if (device_->host->hasPendingInput()) return true;
    if (milliseconds >= 0 && waited >= milliseconds) return false;
    Sleep(kPollStepMs);
  }
}

// Only a console with VT input answers the cursor-position query; elsewhere (or
// when no answer comes) glyphs are taken as one column wide.
void Console::probeGlyphWidth() {
  ConsoleHost& host = *device_->host;
  std::optional<int> column;
  std::string reply;
  if (host.setVtInput(true)) {
    writeAll("\x1b[H\x1b[2J\r\n─\x1b[6n");
    const ULONGLONG deadline = GetTickCount64() + kProbeWaitMs;
    while (!column && GetTickCount64() < deadline) {
      std::vector<KeyRecord> records;
      const auto left = static_cast<int>(deadline - GetTickCount64());
      if (host.read(left, records) != HostInput::Events) break;
      for (const KeyRecord& record : records) {
        if (!record.keyDown || record.character == 0) continue;
        reply += utf8Of(record.character);
        if (!column) column = reportedColumn(reply);
      }
    }
    host.setVtInput(false);
  }
  for (char c : reply)
    decoder_.feed(static_cast<unsigned char>(c));  // keys typed meanwhile
  decoder_.expire();
  rendition_ = column == 3 ? Rendition::Utf8Wide : Rendition::Utf8Narrow;
  writeAll(kClearAndHome);
}

}  // namespace torvin

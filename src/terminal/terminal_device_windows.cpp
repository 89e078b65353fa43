// The terminal device on Windows: a console's key events, or plain bytes from a file or pipe.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "keys/key_record.h"
#include "terminal/console_host.h"
#include "terminal/terminal_device.h"
#include "terminal/terminal_undo.h"
#include "text/rendition.h"

namespace torvin {
namespace {

constexpr int kPollStepMs = 5;
constexpr unsigned kReadSize = 4096;
constexpr std::size_t kLargestWrite = 1 << 20;

HANDLE handleOf(int fd) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// Typed text goes on in the screen's encoding; in code page 949 a character that code
// page lacks becomes "?".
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

// A console: its key events become keys, and its window has a size.
class ConsoleDevice final : public TerminalDevice {
 public:
  ConsoleDevice(std::unique_ptr<ConsoleHost> host, int outputFd)
      : host_(std::move(host)),
        outputFd_(outputFd),
        mapper_(host_->showsCodePage949() ? CharacterEncoder(codePage949Of)
                                          : CharacterEncoder(utf8Of)) {}
  // What the program left on goes off while the console still reads VT sequences.
  ~ConsoleDevice() override { writeAndClearTerminalUndo(outputFd_); }
  ConsoleDevice(const ConsoleDevice&) = delete;
  ConsoleDevice& operator=(const ConsoleDevice&) = delete;

  bool isTerminal() const override { return true; }
  bool showsCodePage949() const override { return host_->showsCodePage949(); }
  void setRawMode(bool on) override { host_->setRawInput(on); }

  DeviceRead read(int milliseconds) override {
    if (int signal = ConsoleHost::terminationSignal(); signal != 0) {
      return DeviceRead{DeviceEvent::Terminate, {}, {}, signal};
    }
    if (host_->takeResize()) return DeviceRead{DeviceEvent::Resize};
    std::vector<KeyRecord> records;
    switch (host_->read(milliseconds, records)) {
      case HostInput::TimedOut:
        return DeviceRead{DeviceEvent::TimedOut};
      case HostInput::Interrupt:
        if (int signal = ConsoleHost::terminationSignal(); signal != 0) {
          return DeviceRead{DeviceEvent::Terminate, {}, {}, signal};
        }
        return DeviceRead{DeviceEvent::InputEnded};
      case HostInput::Events:
        break;
    }
    DeviceRead input{DeviceEvent::Input};
    for (const KeyRecord& record : records) {
      if (!answering_) {
        const std::vector<InputKey> keys = mapper_.map(record);
        input.keys.insert(input.keys.end(), keys.begin(), keys.end());
      } else if (record.keyDown && record.character != 0) {
        input.bytes += utf8Of(record.character);  // an answer, or keys as VT sequences
      }
    }
    return input;
  }

  std::size_t write(std::string_view bytes) override { return host_->write(bytes); }
  std::optional<TerminalSize> size() const override { return host_->size(); }
  void suspend() override {}  // Windows consoles have no job control

  // Only a console with VT input answers; one in code page 949 is not asked, and its
  // glyphs are taken as two columns wide, the code page's own width.
  bool answerQueries(bool on) override {
    if (on) {
      answering_ = !host_->showsCodePage949() && host_->setVtInput(true);
      return answering_;
    }
    if (answering_) host_->setVtInput(false);
    answering_ = false;
    return true;
  }

 private:
  std::unique_ptr<ConsoleHost> host_;
  int outputFd_;
  KeyRecordMapper mapper_;
  bool answering_ = false;  // VT input is on: what is typed arrives as characters
};

// A file, a pipe or any other handle that is not a console: plain bytes.
class HandleDevice final : public TerminalDevice {
 public:
  HandleDevice(int inputFd, int outputFd) : inputFd_(inputFd), outputFd_(outputFd) {}

  bool isTerminal() const override { return false; }
  bool showsCodePage949() const override { return GetConsoleOutputCP() == kKoreanCodePage; }
  void setRawMode(bool) override {}

  DeviceRead read(int milliseconds) override {
    if (!bytesWaiting(handleOf(inputFd_), milliseconds)) {
      return DeviceRead{DeviceEvent::TimedOut};
    }
    char buffer[kReadSize];
    const int count = _read(inputFd_, buffer, kReadSize);
    if (count <= 0) return DeviceRead{DeviceEvent::InputEnded};
    DeviceRead input{DeviceEvent::Input};
    input.bytes.assign(buffer, static_cast<std::size_t>(count));
    return input;
  }

  std::size_t write(std::string_view bytes) override {
    const auto chunk = static_cast<unsigned>(std::min(bytes.size(), kLargestWrite));
    const int count = _write(outputFd_, bytes.data(), chunk);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }

  std::optional<TerminalSize> size() const override { return std::nullopt; }
  void suspend() override {}
  bool answerQueries(bool) override { return false; }

 private:
  int inputFd_;
  int outputFd_;
};

}  // namespace

std::unique_ptr<TerminalDevice> openDevice(int inputFd, int outputFd) {
  // Bytes pass unchanged: no CR LF for a line feed, and no end of input at 0x1A.
  _setmode(inputFd, _O_BINARY);
  _setmode(outputFd, _O_BINARY);
  if (auto host = ConsoleHost::attach(handleOf(inputFd), handleOf(outputFd))) {
    return std::make_unique<ConsoleDevice>(std::move(host), outputFd);
  }
  return std::make_unique<HandleDevice>(inputFd, outputFd);
}

std::unique_ptr<TerminalDevice> openStandardDevice() {
  return openDevice(_fileno(stdin), _fileno(stdout));
}

}  // namespace torvin

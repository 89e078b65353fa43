// The terminal device on Windows: a console's input events, or plain bytes from a file or pipe.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>

#include "device/console_host_windows.h"
#include "device/terminal_device.h"
#include "device/terminal_undo.h"
#include "keys/key_record.h"
#include "keys/mouse_record.h"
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

// For input that is not a console: whether bytes can be read within the time. With a
// console on the output, Ctrl+C or the window closing (the interrupt) ends the wait too.
bool bytesWaiting(HANDLE input, HANDLE interrupt, int milliseconds) {
  switch (GetFileType(input)) {
    case FILE_TYPE_PIPE:
      for (int waited = 0;; waited += kPollStepMs) {
        DWORD available = 0;
        if (!PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr)) return true;
        if (available > 0) return true;
        if (milliseconds >= 0 && waited >= milliseconds) return false;
        if (interrupt == nullptr) {
          Sleep(kPollStepMs);
        } else if (WaitForSingleObject(interrupt, kPollStepMs) == WAIT_OBJECT_0) {
          return true;
        }
      }
    case FILE_TYPE_CHAR: {
      const HANDLE waitOn[] = {input, interrupt};
      const DWORD limit = milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds);
      return WaitForMultipleObjects(interrupt == nullptr ? 1 : 2, waitOn, FALSE, limit) !=
             WAIT_TIMEOUT;
    }
    default:
      return true;  // a file: a read answers at once, at worst with its end
  }
}

DeviceRead terminated(int signal) {
  return DeviceRead{DeviceEvent::Terminate, {}, {}, signal};
}

// What one console event gives: bytes for the key decoder, or keys already decoded.
struct EventInput {
  std::string bytes;
  std::vector<InputKey> keys;
};

// A console: its key and mouse events become input, and its window has a size.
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

  // Events that type nothing (key releases, focus) are waited past, so that Input always
  // brings something; a failed wait or read ends the input instead of passing for time.
  DeviceRead read(int milliseconds) override {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    for (;;) {
      if (int signal = ConsoleHost::terminationSignal(); signal != 0) return terminated(signal);
      if (!pending_.empty()) return takeInput();  // typed before a resize read with them
      if (host_->takeResize()) return DeviceRead{DeviceEvent::Resize};
      int left = -1;
      if (milliseconds >= 0) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        left = static_cast<int>(std::max<std::chrono::milliseconds::rep>(remaining.count(), 0));
      }
      std::vector<HostEvent> events;
      switch (host_->read(left, events)) {
        case HostInput::TimedOut:
          return DeviceRead{DeviceEvent::TimedOut};
        case HostInput::Interrupt:
          return terminated(ConsoleHost::terminationSignal());
        case HostInput::Failed:
          return DeviceRead{DeviceEvent::InputEnded};
        case HostInput::Events:
          break;
      }
      for (const HostEvent& event : events) {
        EventInput input = inputOf(event);
        if (!input.bytes.empty() || !input.keys.empty()) pending_.push_back(std::move(input));
      }
    }
  }

  std::size_t write(std::string_view bytes) override { return host_->write(bytes); }
  std::optional<TerminalSize> size() const override { return host_->size(); }
  int suspend() override { return 0; }  // Windows consoles have no job control

  // A console with VT input answers in its input, in code page 949 too.
  bool answerQueries(bool) override { return host_->hasVtInput(); }
  void readMouse(bool on) override { host_->setMouseInput(on); }
  void tabCompletes(bool /*on*/) override {}
  bool beginClosing() override { return true; }

 private:
  // With VT input, characters (escape sequences among them) go to the key decoder as
  // bytes; keys that type nothing still come decoded where a console leaves them so.
  EventInput inputOf(const HostEvent& event) {
    if (event.mouse) return EventInput{mouse_.report(*event.mouse), {}};
    const KeyRecord& key = *event.key;
    if (!host_->hasVtInput() || !key.keyDown || key.character == 0) {
      return EventInput{{}, mapper_.map(key)};
    }
    return EventInput{mapper_.terminalBytesOf(key), {}};
  }

  // The oldest events that are all bytes or all keys, so that their order is kept.
  DeviceRead takeInput() {
    DeviceRead input{DeviceEvent::Input};
    while (!pending_.empty()) {
      EventInput& next = pending_.front();
      const bool bytes = !next.bytes.empty();
      if ((bytes && !input.keys.empty()) || (!bytes && !input.bytes.empty())) break;
      input.bytes += next.bytes;
      input.keys.insert(input.keys.end(), next.keys.begin(), next.keys.end());
      pending_.pop_front();
    }
    return input;
  }

  std::unique_ptr<ConsoleHost> host_;
  int outputFd_;
  KeyRecordMapper mapper_;
  MouseRecordReporter mouse_;
  std::deque<EventInput> pending_;  // read from the console, not yet given
};

// A file, a pipe or any other input that is not a console: plain bytes. The output may
// still be a console (host), set up to show the screens.
class HandleDevice final : public TerminalDevice {
 public:
  HandleDevice(int inputFd, int outputFd, std::unique_ptr<ConsoleHost> host)
      : inputFd_(inputFd), outputFd_(outputFd), host_(std::move(host)) {}

  bool isTerminal() const override { return false; }
  bool showsCodePage949() const override {
    return host_ ? host_->showsCodePage949() : GetConsoleOutputCP() == kKoreanCodePage;
  }
  void setRawMode(bool) override {}

  DeviceRead read(int milliseconds) override {
    const HANDLE interrupt = host_ ? ConsoleHost::terminationEvent() : nullptr;
    const bool ready = bytesWaiting(handleOf(inputFd_), interrupt, milliseconds);
    if (int signal = ConsoleHost::terminationSignal(); signal != 0) return terminated(signal);
    if (!ready) return DeviceRead{DeviceEvent::TimedOut};
    char buffer[kReadSize];
    const int count = _read(inputFd_, buffer, kReadSize);
    if (count <= 0) return DeviceRead{DeviceEvent::InputEnded};
    DeviceRead input{DeviceEvent::Input};
    input.bytes.assign(buffer, static_cast<std::size_t>(count));
    return input;
  }

  std::size_t write(std::string_view bytes) override {
    if (host_) return host_->write(bytes);
    const auto chunk = static_cast<unsigned>(std::min(bytes.size(), kLargestWrite));
    const int count = _write(outputFd_, bytes.data(), chunk);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }

  std::optional<TerminalSize> size() const override { return std::nullopt; }
  int suspend() override { return 0; }
  bool answerQueries(bool) override { return false; }
  void readMouse(bool /*on*/) override {}
  void tabCompletes(bool /*on*/) override {}
  bool beginClosing() override { return true; }

 private:
  int inputFd_;
  int outputFd_;
  std::unique_ptr<ConsoleHost> host_;
};

}  // namespace

std::unique_ptr<TerminalDevice> openDevice(int inputFd, int outputFd) {
  // Bytes pass unchanged: no CR LF for a line feed, and no end of input at 0x1A.
  _setmode(inputFd, _O_BINARY);
  _setmode(outputFd, _O_BINARY);
  auto host = ConsoleHost::attach(handleOf(inputFd), handleOf(outputFd));
  if (host && host->isInteractive()) {
    return std::make_unique<ConsoleDevice>(std::move(host), outputFd);
  }
  return std::make_unique<HandleDevice>(inputFd, outputFd, std::move(host));
}

std::unique_ptr<TerminalDevice> openStandardDevice() {
  return openDevice(_fileno(stdin), _fileno(stdout));
}

}  // namespace torvin

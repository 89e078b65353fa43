// The terminal device on POSIX systems: a terminal, its raw mode and signals, or plain descriptors.
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>

#include "device/terminal_device.h"
#include "device/terminal_mode_posix.h"

namespace torvin {
namespace {

constexpr std::size_t kReadSize = 4096;

bool localeUsesCodePage949() {
  std::string codeset;
  for (const char* c = nl_langinfo(CODESET); *c != '\0'; ++c) {
    if (*c != '-' && *c != '_') codeset.push_back(static_cast<char>(std::toupper(*c)));
  }
  return codeset == "EUCKR" || codeset == "CP949" || codeset == "UHC";
}

// A terminal when both descriptors are one. The signals that end the program are caught
// while it lives either way; raw mode, suspension and the signals for them wherever the input
// is a terminal, so that keys typed with the screens going to a file come one at a time.
class DescriptorDevice final : public TerminalDevice {
 public:
  DescriptorDevice(int inputFd, int outputFd)
      : inputFd_(inputFd),
        outputFd_(outputFd),
        typesKeys_(isatty(inputFd_) == 1),
        terminal_(typesKeys_ && isatty(outputFd_) == 1),
        mode_(inputFd_, outputFd_, typesKeys_) {}

  bool isTerminal() const override { return terminal_; }
  bool typesKeys() const override { return typesKeys_; }
  bool showsCodePage949() const override { return localeUsesCodePage949(); }

  void setRawMode(bool on) override {
    if (on) {
      mode_.enterRaw();
    } else {
      mode_.restore();
    }
  }

  // Keys already waiting when a size change is seen were typed before it: they come first, so
  // that a key pressed as the window shrinks is not taken for one typed at the size notice.
  DeviceRead read(int milliseconds) override {
    for (;;) {
      if (std::optional<DeviceRead> signalled = takeSignal()) return *signalled;
      // Only a terminal that shows the screens has a size that matters.
      resized_ = (TerminalMode::takeResize() && terminal_) || resized_;
      pollfd waitOn{inputFd_, POLLIN, 0};
      const int ready = poll(&waitOn, 1, resized_ ? 0 : milliseconds);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0 && resized_) {
        resized_ = false;
        return DeviceRead{DeviceEvent::Resize};
      }
      if (ready == 0) return DeviceRead{DeviceEvent::TimedOut};
      char buffer[kReadSize];
      const ssize_t count = ::read(inputFd_, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count > 0) {
        DeviceRead input{DeviceEvent::Input};
        input.bytes.assign(buffer, static_cast<std::size_t>(count));
        return input;
      }
      // A terminal that hangs up ends the input and sends SIGHUP at once: the signal,
      // if it came, says how the session ended.
      if (std::optional<DeviceRead> signalled = takeSignal()) return *signalled;
      return DeviceRead{DeviceEvent::InputEnded};
    }
  }

  // A signal that ends the session also ends a write blocked on a full pipe.
  std::size_t write(std::string_view bytes) override {
    for (;;) {
      const ssize_t count = ::write(outputFd_, bytes.data(), bytes.size());
      if (count > 0) return static_cast<std::size_t>(count);
      if (count < 0 && errno == EINTR && TerminalMode::terminationSignal() == 0) continue;
      if (count < 0 && errno == EPIPE) TerminalMode::noteOutputClosed();
      return 0;
    }
  }

  std::optional<TerminalSize> size() const override {
    winsize window{};
    if (ioctl(outputFd_, TIOCGWINSZ, &window) != 0 || window.ws_col == 0 || window.ws_row == 0) {
      return std::nullopt;  // not a terminal, or one that reports no size, as a bare pty
    }
    return TerminalSize{window.ws_col, window.ws_row};
  }

  int suspend() override { return mode_.suspend(); }
  bool answerQueries(bool /*on*/) override { return terminal_; }
  void readMouse(bool /*on*/) override {}  // reports arrive among the input bytes
  void tabCompletes(bool /*on*/) override {}
  bool beginClosing() override { return mode_.beginClosing(); }

 private:
  // What the signal handlers recorded, the end of the session first; a resize waits for the
  // keys typed before it.
  std::optional<DeviceRead> takeSignal() const {
    if (int signal = TerminalMode::terminationSignal(); signal != 0) {
      return DeviceRead{DeviceEvent::Terminate, {}, {}, signal};
    }
    if (TerminalMode::takeSuspendRequest()) return DeviceRead{DeviceEvent::Suspend};
    if (mode_.takeForegroundContinue()) return DeviceRead{DeviceEvent::Continued};
    return std::nullopt;
  }

  int inputFd_;
  int outputFd_;
  bool typesKeys_;
  bool terminal_;
  TerminalMode mode_;
  bool resized_ = false;  // seen, and held back behind the keys typed before it
};

}  // namespace

std::unique_ptr<TerminalDevice> openDevice(int inputFd, int outputFd) {
  return std::make_unique<DescriptorDevice>(inputFd, outputFd);
}

std::unique_ptr<TerminalDevice> openStandardDevice() {
  return openDevice(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace torvin

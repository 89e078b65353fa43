// The terminal device in a web page: the page's terminal, through the pty its script gives.
#include <unistd.h>

#include <csignal>
#include <string>

#include "device/page_pty_web.h"
#include "device/terminal_device.h"
#include "device/terminal_undo.h"

namespace torvin {
namespace {

constexpr int kReadSize = 4096;

// The page's terminal draws UTF-8; a page has no job control and no signals, and a closing tab
// is its hang-up.
class PageDevice final : public TerminalDevice {
 public:
  PageDevice() = default;
  ~PageDevice() override {
    writeAndClearTerminalUndo(STDOUT_FILENO);
    torvin_pty_set_raw(0);
  }
  PageDevice(const PageDevice&) = delete;
  PageDevice& operator=(const PageDevice&) = delete;

  bool isTerminal() const override { return true; }
  bool showsCodePage949() const override { return false; }
  void setRawMode(bool on) override { torvin_pty_set_raw(on ? 1 : 0); }

  DeviceRead read(int milliseconds) override {
    unsigned char buffer[kReadSize];
    const int count = torvin_pty_read(buffer, kReadSize, milliseconds);
    if (count < 0) return DeviceRead{DeviceEvent::Terminate, {}, {}, SIGHUP};
    if (count == 0) return DeviceRead{DeviceEvent::TimedOut};
    DeviceRead input{DeviceEvent::Input};
    input.bytes.assign(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(count));
    return input;
  }

  // Nothing reaches a page that has hung up, as nothing reaches a closed terminal.
  std::size_t write(std::string_view bytes) override {
    if (torvin_pty_hung_up() != 0) return 0;
    torvin_pty_write(reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<int>(bytes.size()));
    return bytes.size();
  }

  std::optional<TerminalSize> size() const override {
    return TerminalSize{torvin_pty_columns(), torvin_pty_rows()};
  }

  int suspend() override { return 0; }
  // The page's terminal is known: it draws box glyphs one column wide, which is what the
  // console takes when no answer comes. Asking would hold the first screen for a round trip
  // through the page's scripts.
  bool answerQueries(bool /*on*/) override { return false; }
  void readMouse(bool /*on*/) override {}  // the page sends reports among the input bytes
  void tabCompletes(bool on) override { torvin_pty_tab_completes(on ? 1 : 0); }
  bool beginClosing() override { return true; }
};

}  // namespace

std::unique_ptr<TerminalDevice> openStandardDevice() {
  return std::make_unique<PageDevice>();
}

// A page has one terminal, whatever the descriptors.
std::unique_ptr<TerminalDevice> openDevice(int, int) {
  return openStandardDevice();
}

}  // namespace torvin

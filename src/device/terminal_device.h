// What differs between platforms behind the console: raw mode, input, output, size, suspension.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/terminal_size.h"
#include "keys/key_decoder.h"

namespace torvin {

// Clears the screen and puts the cursor at its top-left corner. Every device shows it: a
// console without VT sequences clears itself when a write starts with it.
inline constexpr std::string_view kClearAndHome = "\x1b[H\x1b[2J";

// What a wait for input ended with.
enum class DeviceEvent {
  Input,       // bytes or keys arrived
  TimedOut,    // nothing arrived within the time
  InputEnded,  // the input reached its end or can no longer be read
  Terminate,   // the program is asked to end (Ctrl+C, a closed terminal): see DeviceRead::signal
  Suspend,     // Ctrl+Z: the console calls suspend() when it is ready
  Resize,      // the terminal changed its size
  // Continued in the foreground after a stop the program did not make itself (SIGSTOP, say):
  // the terminal is in whatever settings the shell left and may show anything.
  Continued,
};

struct DeviceRead {
  DeviceEvent event = DeviceEvent::TimedOut;
  // With Input: bytes for the key decoder, or keys a console reported already decoded.
  std::string bytes{};
  std::vector<InputKey> keys{};
  int signal = 0;  // with Terminate: SIGINT, SIGTERM, SIGHUP, SIGQUIT or the console's like
};

// A user's terminal or console, or plain input and output (pipes, files), as one platform
// gives them. Only what differs between platforms is here; the Console above it does the
// rest, the same on every platform. The destructor puts the terminal back as it was found.
class TerminalDevice {
 public:
  virtual ~TerminalDevice() = default;

  // A terminal or console a user types at and sees the screens on. Without one there is no
  // size, query answer or screen of the program's own, and no raw mode, signal, suspension or
  // line editing unless the keys alone come from a terminal (typesKeys).
  virtual bool isTerminal() const = 0;
  // Keys come from a terminal, to be read one at a time in raw mode: on every terminal, and on
  // POSIX also where only the input is one, its screens going to a file or a pipe.
  virtual bool typesKeys() const { return isTerminal(); }
  // The screen's text goes out in code page 949 (a Korean locale or console), else in UTF-8.
  virtual bool showsCodePage949() const = 0;

  // Keys one at a time without echo (on), or the terminal as it was found (off); nothing unless
  // the keys come from a terminal.
  virtual void setRawMode(bool on) = 0;
  // Waits at most `milliseconds` (negative: without limit) for input or an event.
  virtual DeviceRead read(int milliseconds) = 0;
  // Writes from the start of bytes; how many were written, 0 when the output is gone.
  virtual std::size_t write(std::string_view bytes) = 0;
  // In characters; nothing when it cannot be told.
  virtual std::optional<TerminalSize> size() const = 0;
  // Stops the process as the shell expects after a Suspend event, and returns 0 once it is
  // continued in the foreground of its terminal. When the program is asked to end before
  // that, the signal that asks (a job ended while stopped is continued in the background,
  // and its terminal is the shell's then, to be left as it is).
  virtual int suspend() = 0;
  // Turns on (or off) the terminal's answers to queries such as the cursor position,
  // which then arrive as input bytes; false where none can come, or none is needed.
  virtual bool answerQueries(bool on) = 0;
  // Mouse input read (on) or left to the terminal's own use, such as selecting text (off),
  // alongside the reports the console asks the terminal for.
  virtual void readMouse(bool on) = 0;
  // Tab is the program's (on) while a prompt that completes names with it is shown. A terminal
  // that is one part of a page lets Tab move the focus on to the rest of it the rest of the
  // time; a terminal of its own gives the program every key, and has nothing to do.
  virtual void tabCompletes(bool on) = 0;
  // The console is closing, before its last bytes: whether the terminal is still the
  // program's to write to and put back. Not while the process is in the background of it,
  // where the terminal is the shell's and is left as it is. From here on nothing done to the
  // terminal stops the process.
  virtual bool beginClosing() = 0;
};

// Standard input and output.
std::unique_ptr<TerminalDevice> openStandardDevice();
// Any pair of descriptors, as the C library numbers them.
std::unique_ptr<TerminalDevice> openDevice(int inputFd, int outputFd);

}  // namespace torvin

// The Windows console itself: modes and code pages kept and put back, input events, frames out.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "device/terminal_size.h"
#include "keys/key_record.h"
#include "keys/mouse_record.h"

namespace torvin {

enum class HostInput {
  Events,     // input events arrived (possibly none that type anything)
  TimedOut,   // nothing arrived in time
  Interrupt,  // Ctrl+C, Ctrl+Break or the window closing: see terminationSignal()
  Failed,     // the input can no longer be waited for or read
};

// One input event of the console, in the order it came: a key or the mouse.
struct HostEvent {
  std::optional<KeyRecord> key;
  std::optional<MouseRecord> mouse;
};

// While alive, the console shows the program's output: on a console output, VT sequences
// are enabled where the console has them, and the code pages are UTF-8 unless the console
// shows code page 949; on a console input, raw input delivers single events without echo.
// Input and output are looked at separately, so either may be a file or a pipe. The
// destructor puts back what it changed; Ctrl+C and closing the window are caught so that
// the program can put the console back and keep what it must before it ends.
class ConsoleHost {
 public:
  // Null unless the input or the output is a console.
  static std::unique_ptr<ConsoleHost> attach(void* input, void* output);
  ~ConsoleHost();
  ConsoleHost(const ConsoleHost&) = delete;
  ConsoleHost& operator=(const ConsoleHost&) = delete;

  // Both ends are the console: a user types at it and sees the screens.
  bool isInteractive() const { return consoleInput_ && consoleOutput_; }
  // The console shows code page 949, so text goes out in its exact bytes.
  bool showsCodePage949() const { return codePage949_; }
  // The visible window, not the scroll-back buffer behind it.
  std::optional<TerminalSize> size() const;

  // Events one at a time without echo, Ctrl+C to the handler, size changes as events,
  // VT input where the console has it (on); or the input mode found (off).
  void setRawInput(bool on);
  // Whether raw input arrives as VT sequences (keys, paste markers, mouse reports).
  bool hasVtInput() const { return vtInput_; }
  // Mouse events in raw input (on), and the console's own selection by mouse again (off).
  void setMouseInput(bool on);
  // Writes from the start of bytes in one call; how many were written, 0 on failure.
  // Without VT output a leading clear-and-home sequence is done with the console
  // functions instead.
  std::size_t write(std::string_view bytes);

  // Waits for input at most `milliseconds` (negative: without limit) and appends the
  // events that arrived.
  HostInput read(int milliseconds, std::vector<HostEvent>& events);
  // Whether the window or its buffer changed size since the last call.
  bool takeResize();

  // SIGINT (Ctrl+C), SIGBREAK (Ctrl+Break) or SIGTERM (window closed, log off, shut
  // down) once one has come, else 0.
  static int terminationSignal();
  // An event handle that is signalled when one has come, for waits on other handles.
  static void* terminationEvent();
  // Ends the process as a console program ended by Ctrl+C or its window does, with
  // STATUS_CONTROL_C_EXIT. Called once everything is done: the window-closing handler
  // holds the process until then.
  [[noreturn]] static void endTerminated();

 private:
  ConsoleHost(void* input, void* output, bool consoleInput, bool consoleOutput);

  void* input_;
  void* output_;
  bool consoleInput_;
  bool consoleOutput_;
  unsigned long inputMode_ = 0;
  unsigned long outputMode_ = 0;
  unsigned inputCodePage_ = 0;
  unsigned outputCodePage_ = 0;
  bool codePage949_ = false;
  bool vtOutput_ = false;
  bool raw_ = false;
  bool vtInput_ = false;
  bool mouseInput_ = false;
  bool resized_ = false;
};

}  // namespace torvin

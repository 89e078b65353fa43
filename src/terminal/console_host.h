// The Windows console itself: modes and code pages kept and put back, key events, frames out.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "keys/key_record.h"
#include "terminal/terminal_size.h"

namespace torvin {

enum class HostInput {
  Events,     // key events arrived (possibly none that type anything)
  TimedOut,   // nothing arrived in time
  Interrupt,  // Ctrl+C, Ctrl+Break or the window closing: see terminationSignal()
};

// While alive, the console shows the program's output: VT sequences are enabled where
// the console has them, and the output code page is UTF-8 unless the console shows
// code page 949; in raw input it delivers single key events without echo. The
// destructor puts back both modes and both code pages; Ctrl+C and closing the window
// are caught so that the program can do so before it ends.
class ConsoleHost {
 public:
  // Null unless both handles are a console's input and output.
  static std::unique_ptr<ConsoleHost> attach(void* input, void* output);
  ~ConsoleHost();
  ConsoleHost(const ConsoleHost&) = delete;
  ConsoleHost& operator=(const ConsoleHost&) = delete;

  // The console shows code page 949, so text goes out in its exact bytes.
  bool showsCodePage949() const { return codePage949_; }
  // Whether the console interprets VT sequences (clearing, cursor moves).
  bool hasVtOutput() const { return vtOutput_; }
  // The visible window, not the scroll-back buffer behind it.
  std::optional<TerminalSize> size() const;

  // Key events one at a time without echo, Ctrl+C to the handler, size changes as
  // events (on); or the input mode found (off).
  void setRawInput(bool on);
  // Writes from the start of bytes in one call; how many were written, 0 on failure.
  // Without VT output a leading clear-and-home sequence is done with the console
  // functions instead.
  std::size_t write(std::string_view bytes);

  // Waits for input at most `milliseconds` (negative: without limit) and appends the
  // key events that arrived.
  HostInput read(int milliseconds, std::vector<KeyRecord>& keys);
  // Whether the window or its buffer changed size since the last call.
  bool takeResize();
  // Answers to queries (the cursor position) arrive as typed characters while on.
  bool setVtInput(bool on);

  // SIGINT (Ctrl+C), SIGBREAK (Ctrl+Break) or SIGTERM (window closed, log off, shut
  // down) once one has come, else 0.
  static int terminationSignal();

 private:
  ConsoleHost(void* input, void* output);

  void* input_;
  void* output_;
  unsigned long inputMode_ = 0;
  unsigned long outputMode_ = 0;
  unsigned inputCodePage_ = 0;
  unsigned outputCodePage_ = 0;
  bool codePage949_ = false;
  bool vtOutput_ = false;
  bool resized_ = false;
};

}  // namespace torvin

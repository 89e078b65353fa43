// The terminal as the rest of the program sees it: frames out, keys and typed lines in.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "device/terminal_device.h"
#include "lineedit/line_completion.h"
#include "lineedit/line_history.h"
#include "terminal/active_clock.h"
#include "terminal/key_input.h"
#include "text/rendition.h"

// printf-style checking of format strings where the compiler has it.
#if defined(__GNUC__)
#define TORVIN_PRINTF_FORMAT(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define TORVIN_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

namespace torvin {

// A screen drawn from the program's state: its bytes in the terminal's encoding, and the column,
// from 0, where its last line ends, where a line typed at the screen starts.
struct DrawnScreen {
  std::string bytes;
  int endColumn = 0;
};

// Draws the screen that the program shows now, from its state.
using ScreenDrawing = std::function<DrawnScreen()>;

// Owns the terminal device. Screens are built in memory and reach the terminal in one
// write, at the latest when the next key or line is read, so nothing flickers and every
// prompt is visible before its answer is read.
//
// Reads throw SessionEnded when the input ends or a terminating signal arrives; the
// entry point catches it, and the destructor puts the terminal back as it was.
class Console final : private SessionEvents {
 public:
  // On a terminal: raw mode, a screen of the program's own, and the line editor. On anything
  // else (a pipe, a file, a test) plain byte reads with the same key decoding, and the same
  // bytes out without the terminal's modes.
  Console(std::unique_ptr<TerminalDevice> device, Rendition rendition);
  ~Console() override;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // The console of this process: standard input and output.
  static std::unique_ptr<Console> openStandard();
  // The console of any device, with the rendition its encoding asks for and, on a
  // terminal, that a probe of glyph width chooses.
  static std::unique_ptr<Console> open(std::unique_ptr<TerminalDevice> device);

  Rendition rendition() const { return rendition_; }
  // The terminal's size as it is now; nothing for a pipe or a file, or a terminal that does not
  // tell. Read afresh for each screen drawn: the terminal may have been resized since.
  std::optional<TerminalSize> size() const;

  // Starts a new screen; whatever was not yet sent would be wiped by it anyway.
  void clearScreen();
  // The program's own text: its glyphs are converted to the rendition.
  void print(std::string_view text);
  void printf(const char* format, ...) TORVIN_PRINTF_FORMAT(2, 3);
  // Bytes that are already in the terminal's encoding and safe to show (file names
  // made safe by displayName).
  void printRaw(std::string_view bytes);
  // Sends the pending output; reads do this themselves.
  void flush();

  // The next key byte, widened from a signed char: extended keys arrive as a
  // prefix (0 or -32) followed by their code byte.
  int readKey();
  // The next key byte or mouse event, for the one screen that reports the mouse.
  ConsoleInput readInput();

  // Turns the terminal's mouse reporting on or off at once, whatever the screen shows; it
  // is off at the start and turned off again on the way out and while the process is
  // suspended. Without a terminal nothing is sent, but the state is kept all the same.
  void reportMouse(bool on);
  bool reportingMouse() const { return reportingMouse_; }
  // One typed line of at most maxLength bytes, without its line end ("\r\n", "\r" or "\n"),
  // taken as typed. The line starts where the registered screen's last line ends. Up and Down
  // walk through the prompt's history, which keeps the line; Tab and Shift+Tab step through what
  // complete finds, and without it Tab does nothing.
  std::string readLine(LineHistory& history, std::size_t maxLength,
                       const LineCompleter& complete = {});
  // How a line read stays on screen after its prompt: on a terminal as it was drawn while typed,
  // with its line end; elsewhere nothing is echoed.
  std::string echoOf(std::string_view line) const;

  // How the screen shown now is drawn again after a resize, a resume or the end of the size
  // notice, and where a typed line starts; the drawing it replaces comes back. Without one a
  // redraw only clears the terminal.
  ScreenDrawing exchangeScreenDrawing(ScreenDrawing drawing);
  // Whether text written once the console is closed starts a line of its own: the shell's
  // screen, back after the program's own, has the cursor where the program found it.
  bool closesOnLineStart() const;

  // A monotonic time that leaves out every span the program spent suspended.
  std::chrono::milliseconds activeTime() const { return clock_.activeTime(); }

 private:
  // Output.
  bool writeAll(std::string_view bytes);
  void send(std::string_view bytes);
  void sendMouseMode(bool on);
  void useOwnScreen(bool on);
  void drawScreenAgain();
  int terminalWidth() const;

  // The session's events, as the key input reads them.
  bool screenFits() override;
  void suspend() override;
  void redrawScreen() override;
  void resume() override;

  std::string readEditedLine(LineHistory& history, std::size_t maxLength,
                             const LineCompleter& complete);
  std::string readUndrawnLine(LineHistory& history, std::size_t maxLength,
                              const LineCompleter& complete);

  std::unique_ptr<TerminalDevice> device_;
  bool terminal_;   // the device is a terminal a user types at and sees the screens on
  bool typesKeys_;  // keys come from a terminal, raw, also when the screens go elsewhere
  Rendition rendition_;
  bool reportingMouse_ = false;        // what the program asks for
  bool terminalReportsMouse_ = false;  // what was last sent to the terminal
  bool onOwnScreen_ = false;
  bool leftToShell_ = false;  // ended while stopped: nothing more is written to the terminal
  bool showingSizeNotice_ = false;
  KeyInput keys_;
  std::string pending_;      // built, not yet written
  bool atLineStart_ = true;  // the screen's text so far ends a line, or there is none
  ScreenDrawing drawing_;    // the screen shown now
  // While a line is edited: draws it after the prompt, which ends at that column.
  std::function<void(int)> redrawLine_;
  ActiveClock clock_;
};

}  // namespace torvin

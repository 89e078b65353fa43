// A terminal played by a test: input and events scripted, every byte written kept.
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/terminal_device.h"
#include "device/terminal_size.h"

namespace torvin::testing {

// Stands where the platform's terminal device would: a console on it runs all of its
// logic above the device, in-process, with no file, pipe or pseudo-terminal. Input is
// delivered one byte per read, in the order scripted; after the last of it the input ends.
class ScriptedTerminal {
 public:
  // Plain input and output (a pipe, a file) unless isTerminal; a terminal is 80 x 24.
  explicit ScriptedTerminal(std::string_view keys = "", bool isTerminal = false);
  ScriptedTerminal(const ScriptedTerminal&) = delete;  // its devices point to it
  ScriptedTerminal& operator=(const ScriptedTerminal&) = delete;

  // Each of these comes after everything scripted before it.
  void type(std::string_view keys);
  // A wait for input with a time limit (the Escape wait, the probe) runs out here.
  void pause();
  // The terminal takes this size and reports the change.
  void resize(TerminalSize size);
  // The program is asked to end; every read from here on says so.
  void endBySignal(int signal);
  // Ctrl+Z. With a signal, the job is ended while stopped: continued with that signal, in the
  // background, where the terminal is the shell's.
  void requestSuspend(int endingSignal = 0);
  // Stopped by a signal the program cannot catch (SIGSTOP) and continued in the foreground:
  // meanwhile the shell has put the terminal in its own line mode.
  void stopAndContinue();

  // The terminal has this size from now on, without reporting a change.
  void setSize(TerminalSize size) { size_ = size; }
  // What the terminal types in answer to the cursor-position query (keys typed meanwhile
  // may be around it); without one, the query goes unanswered.
  void answerCursorQuery(std::string answer) { cursorAnswer_ = std::move(answer); }
  // The locale or console shows code page 949.
  void showCodePage949() { codePage949_ = true; }
  // Each write takes at most this many bytes, as a slow or busy output may.
  void limitWrites(std::size_t bytes) { writeLimit_ = bytes; }

  // Every byte written so far.
  const std::string& shown() const { return shown_; }
  // How many input bytes the console has read so far.
  std::size_t bytesRead() const { return bytesRead_; }
  bool raw() const { return raw_; }
  // Whether the console has the device read the mouse now.
  bool readsMouse() const { return readsMouse_; }
  // Whether the console says Tab completes now, and for each input byte read so far, whether
  // it said so then ('1') or not ('0').
  bool tabCompletes() const { return tabCompletes_; }
  const std::string& tabCompletesAtReads() const { return tabCompletesAtReads_; }
  // For each time the process was stopped: how much had been written by then.
  const std::vector<std::size_t>& suspensions() const { return suspensions_; }
  // Whether raw mode was on while the process was stopped.
  bool rawWhileStopped() const { return rawWhileStopped_; }
  // Whether the process is in the background of the terminal.
  bool inBackground() const { return inBackground_; }

  // A device on this terminal, for a console to own; the terminal must outlive it.
  std::unique_ptr<TerminalDevice> device();

 private:
  friend class ScriptedDevice;

  struct Step {
    DeviceEvent event;  // Input, TimedOut (a pause), Resize, Terminate, Suspend or Continued
    std::string keys;
    TerminalSize size;
    int signal = 0;
  };

  DeviceRead read(int milliseconds);
  std::size_t write(std::string_view bytes);

  bool isTerminal_;
  bool codePage949_ = false;
  bool raw_ = false;
  bool answering_ = false;
  bool readsMouse_ = false;
  bool tabCompletes_ = false;
  std::string tabCompletesAtReads_;
  std::vector<std::size_t> suspensions_;
  bool rawWhileStopped_ = false;
  int endingSignalWhileStopped_ = 0;  // of the Suspend step being read
  bool inBackground_ = false;
  TerminalSize size_{80, 24};
  std::optional<std::string> cursorAnswer_;
  std::size_t writeLimit_ = std::numeric_limits<std::size_t>::max();
  std::deque<Step> steps_;
  std::string shown_;
  std::size_t bytesRead_ = 0;
};

}  // namespace torvin::testing

// A console fed with a string of key bytes whose every frame can be read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/scripted_terminal.h"
#include "terminal/console.h"
#include "terminal/session_end.h"
#include "text/rendition.h"

namespace torvin::testing {

// A whole screen flow runs in-process on a scripted plain input: the keys are read as
// a pipe would deliver them, and the end of the keys is the end of input (reads then
// throw SessionEnded).
class ScriptedConsole {
 public:
  explicit ScriptedConsole(const std::string& keys, Rendition rendition = Rendition::Cp949);
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;

  Console& console() { return *console_; }
  // To script more input or events, or to look at what was written.
  ScriptedTerminal& terminal() { return terminal_; }
  // Everything written so far, clear sequences included.
  std::string output();
  // The output split into screens at each clear-and-home sequence; text before the
  // first clear is dropped.
  std::vector<std::string> frames();
  // How many key bytes the console has taken so far.
  std::size_t bytesRead() const { return terminal_.bytesRead(); }
  // Calls flow and swallows the SessionEnded that the end of the keys throws;
  // returns whether the flow ran into the end of input.
  template <typename Flow>
  bool run(Flow&& flow);

 private:
  ScriptedTerminal terminal_;
  std::unique_ptr<Console> console_;  // goes before the terminal it writes to
};

// The output split into screens at each clear-and-home sequence, as above.
std::vector<std::string> framesOf(const std::string& output);

template <typename Flow>
bool ScriptedConsole::run(Flow&& flow) {
  try {
    flow();
    console_->flush();
    return false;
  } catch (const SessionEnded&) {
    return true;
  }
}

}  // namespace torvin::testing

// A console fed with a string of key bytes whose every frame can be read back.
#include "support/scripted_console.h"

#include "terminal/console_sequences.h"

namespace torvin::testing {

ScriptedConsole::ScriptedConsole(const std::string& keys, Rendition rendition)
    : terminal_(keys), console_(std::make_unique<Console>(terminal_.device(), rendition)) {}

std::string ScriptedConsole::output() {
  console_->flush();
  return terminal_.shown();
}

std::vector<std::string> ScriptedConsole::frames() {
  return framesOf(output());
}

std::vector<std::string> framesOf(const std::string& output) {
  std::vector<std::string> result;
  std::size_t at = output.find(kClearAndHome);
  while (at != std::string::npos) {
    std::size_t start = at + kClearAndHome.size();
    std::size_t next = output.find(kClearAndHome, start);
    result.push_back(output.substr(start, next == std::string::npos ? next : next - start));
    at = next;
  }
  return result;
}

}  // namespace torvin::testing

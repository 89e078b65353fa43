// The game's command line: what it opens at the start, or the help or version it answers with.
#include "app/program_arguments.h"

#include <string_view>
#include <vector>

namespace torvin {

namespace {

// "-" alone is a name, as in most programs that take files.
bool isOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

Result<ProgramArguments> parseProgramArguments(std::span<const std::string> arguments) {
  bool edit = false;
  bool help = false;
  bool version = false;
  bool optionsEnded = false;
  std::vector<std::string> operands;
  for (const std::string& argument : arguments) {
    if (optionsEnded || !isOption(argument)) {
      operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-e" || argument == "--edit") {
      edit = true;
    } else if (argument == "-h" || argument == "--help") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      return Failure{"unknown option \"" + argument + "\""};
    }
  }
  // Asked for help, the user gets it, whatever else the line holds.
  if (help) return ProgramArguments{Opening::Help, std::nullopt};
  if (version) return ProgramArguments{Opening::Version, std::nullopt};
  if (operands.size() > 1) return Failure{"more than one maze given: \"" + operands[1] + "\""};
  ProgramArguments parsed;
  if (!operands.empty()) {
    // At a prompt an empty line goes back; here it names nothing to open.
    if (operands.front().empty()) return Failure{"the maze's name is empty"};
    parsed.maze = operands.front();
  }
  parsed.opening = edit ? Opening::Editor : parsed.maze ? Opening::Game : Opening::Menus;
  return parsed;
}

}  // namespace torvin

// The game's command line: what it opens at the start, or the help or version it answers with.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/result.h"

namespace torvin {

// What the program does once its command line is read.
enum class Opening {
  Menus,    // no operand: the main menu, as the program always starts
  Game,     // torvin MAZE: the game of the maze
  Editor,   // torvin --edit [MAZE]: the maze in the editor, or a new maze without one
  Help,     // --help
  Version,  // --version
};

struct ProgramArguments {
  Opening opening = Opening::Menus;
  // The one operand: a file's path, a share code or a link, as the file prompts take them.
  std::optional<std::string> maze;
};

// Options may come before or after the operand; "--" makes every later argument an operand, so
// that a file's name may begin with "-". --help wins over --version, and both over the operands;
// an unknown option is refused even beside them. A failure's reason is worded for the user and
// names the argument, e.g. unknown option "-x".
Result<ProgramArguments> parseProgramArguments(std::span<const std::string> arguments);

}  // namespace torvin

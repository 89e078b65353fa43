// The command line of torvin-maze split into its command, operands and options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace torvin {

struct ToolArguments {
  std::string command;                // empty when only options were given
  std::vector<std::string> operands;  // after the command, in order; "-" is one
  std::optional<std::string> output;  // -o FILE, --output FILE or --output=FILE
  bool force = false;                 // -f, --force
  bool way = false;                   // --way
  bool json = false;                  // --json
  std::optional<std::string> wall;    // --wall C or --wall=C: a text grid's wall character
  std::optional<std::string> open;    // --open C or --open=C: its open cell's
  bool borderGaps = false;            // --border-gaps
  bool help = false;                  // -h, --help
  bool version = false;               // --version
};

// Options may come anywhere; "--" makes every later argument an operand. An option's value
// follows it as the next argument or after "=" (-o only as the next). A failure's reason is
// worded for the user, e.g. "unknown option \"-x\"".
Result<ToolArguments> parseToolArguments(std::span<const std::string> arguments);

}  // namespace torvin

// Splitting the command line into the command, its operands and the options.
#include "mazetool/tool_arguments.h"

#include <string_view>

namespace torvin {

namespace {

constexpr std::string_view kOutputPrefix = "--output=";

bool isOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

void addOperand(ToolArguments& parsed, const std::string& argument) {
  if (parsed.command.empty()) {
    parsed.command = argument;
  } else {
    parsed.operands.push_back(argument);
  }
}

// Sets the flag that `option` names; false when it names none.
bool setFlag(ToolArguments& parsed, std::string_view option) {
  if (option == "-f" || option == "--force") {
    parsed.force = true;
  } else if (option == "--way") {
    parsed.way = true;
  } else if (option == "--json") {
    parsed.json = true;
  } else if (option == "-h" || option == "--help") {
    parsed.help = true;
  } else if (option == "--version") {
    parsed.version = true;
  } else {
    return false;
  }
  return true;
}

Result<> setOutput(ToolArguments& parsed, std::string value) {
  if (parsed.output) return Failure{"more than one output file given"};
  if (value.empty()) return Failure{"the output file name is empty"};
  parsed.output = std::move(value);
  return {};
}

}  // namespace

Result<ToolArguments> parseToolArguments(std::span<const std::string> arguments) {
  ToolArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || !isOption(argument)) {
      addOperand(parsed, argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "-o" || argument == "--output") {
      if (i + 1 == arguments.size()) return Failure{"option " + argument + " needs a file name"};
      if (Result<> set = setOutput(parsed, arguments[++i]); !set.ok()) return set.failure();
    } else if (argument.starts_with(kOutputPrefix)) {
      Result<> set = setOutput(parsed, argument.substr(kOutputPrefix.size()));
      if (!set.ok()) return set.failure();
    } else if (!setFlag(parsed, argument)) {
      return Failure{"unknown option \"" + argument + "\""};
    }
  }
  return parsed;
}

}  // namespace torvin

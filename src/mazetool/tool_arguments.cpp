// Splitting the command line into the command, its operands and the options.
#include "mazetool/tool_arguments.h"

#include <string_view>

namespace torvin {

namespace {

// Sorts the arguments in one pass from left to right. The first that is no option becomes the
// command, and later ones its operands. An option is looked up first among those that take a value
// and then among the flags; one found in neither ends the parse with a failure. Whether an option
// suits the command is not judged here.
bool isOption(std::string_view argument) {
  // A lone "-" is no option, so it can stand for a standard stream as an operand; an empty
  // argument is none either, and the size test keeps front() from being called on it.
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
  } else if (option == "--border-gaps") {
    parsed.borderGaps = true;
  } else if (option == "-h" || option == "--help") {
    parsed.help = true;
  } else if (option == "--version") {
    parsed.version = true;
  } else {
    return false;
  }
  return true;
}

// The options that take a value, and where each keeps it.
struct ValueOption {
  std::string_view name;
  std::string_view shortName;  // "" for none
  // A pointer to the member, so that setValue can fill whichever option the table row names.
  std::optional<std::string> ToolArguments::*value;
  std::string_view what;  // for the messages
};

constexpr ValueOption kValueOptions[] = {
    {"--output", "-o", &ToolArguments::output, "output file name"},
    {"--wall", "", &ToolArguments::wall, "wall character"},
    {"--open", "", &ToolArguments::open, "open cell character"},
};

Result<> setValue(ToolArguments& parsed, const ValueOption& option, std::string value) {
  std::optional<std::string>& kept = parsed.*option.value;
  // A second value is refused rather than replacing the first, while a repeated flag does no harm.
  if (kept) return Failure{"more than one " + std::string(option.what) + " given"};
  if (value.empty()) return Failure{"the " + std::string(option.what) + " is empty"};
  kept = std::move(value);
  return {};
}

// The option of `argument` that takes a value, given alone or with "=" and the value.
const ValueOption* valueOptionOf(std::string_view argument, bool& withValue) {
  for (const ValueOption& option : kValueOptions) {
    // In "--wall=#" the name is 6 characters long and "=" stands at index 6; "--wallx" also starts
    // with the name but has no "=" there. The size is tested before that character is read.
    withValue = argument.starts_with(option.name) && argument.size() > option.name.size() &&
                argument[option.name.size()] == '=';
    // An empty short name matches nothing, since only arguments longer than one character get
    // here.
    if (argument == option.name || argument == option.shortName || withValue) return &option;
  }
  return nullptr;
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
    } else if (bool withValue = false;
               const ValueOption* option = valueOptionOf(argument, withValue)) {
      if (!withValue && i + 1 == arguments.size()) {
        const bool file = option->value == &ToolArguments::output;
        return Failure{"option " + argument + " needs " +
                       (file ? std::string("a file name") : "a character")};
      }
      // "--wall=#" is cut at 6 + 1 = 7, which leaves "#". Without "=" the next argument is taken
      // whatever it looks like and skipped by the loop, so "-o -" gives "-" and "-o --json" a file
      // called "--json".
      std::string value = withValue ? argument.substr(option->name.size() + 1) : arguments[++i];
      if (Result<> set = setValue(parsed, *option, std::move(value)); !set.ok())
        return set.failure();
    } else if (!setFlag(parsed, argument)) {
      return Failure{"unknown option \"" + argument + "\""};
    }
  }
  return parsed;
}

}  // namespace torvin

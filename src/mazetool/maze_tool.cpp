// The torvin-maze command line: the table of commands, --help, --version and the error lines.
#include "mazetool/maze_tool.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "mazetool/tool_arguments.h"
#include "mazetool/tool_commands.h"
#include "mazetool/tool_files.h"
#include "text/escaped_text.h"

namespace torvin {

namespace {

// Turns one command line into the run of one command and an exit status. The arguments are parsed,
// help and version are answered at once, and the command is looked up in a table whose row is
// checked against the operands and options before its function runs. That function gives back
// bytes, warnings and faults instead of printing them; the code here has them written and picks
// the status. Error lines pass through one function, which adds the program's name and escapes the
// message.
constexpr std::string_view kProgram = "torvin-maze";

// Commands and options are listed here by hand, so a change to the table below or to the argument
// parser has to be made in this text too.
constexpr std::string_view kHelp =
    "usage: torvin-maze COMMAND [OPERAND...] [-o FILE] [--force]\n"
    "Converts, checks and prints the maze files of torvin.\n"
    "\n"
    "Commands:\n"
    "  info FILE... [--json]     size, start, exit, shortest way and dead ends; --json as JSON\n"
    "  check FILE...             fails unless every maze has a start, an exit and a way between\n"
    "  code FILE                 the maze's share code\n"
    "  decode CODE               the maze file in a share code or a link (- reads it)\n"
    "  to-text FILE              the maze as a text grid of #, spaces, S and E\n"
    "  from-text [FILE]          the maze file of a text grid (standard input by default);\n"
    "                            --border-gaps takes the start and exit from two border gaps\n"
    "  svg FILE [--way]          a picture to print on A4 or Letter, --way with the shortest way\n"
    "  generate LEVEL [SEED]     a built-in level, 1 to 5, as a maze file\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE         write to FILE instead of standard output\n"
    "  -f, --force               replace FILE when it exists\n"
    "      --wall=C, --open=C    a text grid's wall and open cell characters (# and space)\n"
    "  -h, --help                show this help\n"
    "      --version             show the version\n"
    "\n"
    "A FILE of - is standard input, an output of - standard output. A maze file is written to\n"
    "a terminal only with -o -. Files are written whole or not at all.\n";

using CommandRun = Result<ToolOutput> (*)(const ToolArguments&, const ToolStreams&);

// One row of the command table. Both operand counts are inclusive, and makesMazeFile marks output
// that is kept off a terminal unless -o is given. An option that belongs to one command alone is
// not stated here but tested in usageFault.
struct CommandSpec {
  std::string_view name;
  std::string_view operands;  // as the usage line shows them
  std::size_t fewestOperands;
  std::size_t mostOperands;
  bool makesMazeFile;
  CommandRun run;
};

// No operand count can exceed the largest size, so the upper test never refuses a command with
// this bound.
constexpr std::size_t kAnyNumber = SIZE_MAX;

// Only from-text may go without an operand, as it then reads standard input; the second operand of
// generate is its seed.
constexpr std::array kCommands{
    CommandSpec{"info", "FILE... [--json]", 1, kAnyNumber, false, runInfo},
    CommandSpec{"check", "FILE...", 1, kAnyNumber, false, runCheck},
    CommandSpec{"code", "FILE", 1, 1, false, runCode},
    CommandSpec{"decode", "CODE", 1, 1, true, runDecode},
    CommandSpec{"to-text", "FILE [--wall=C] [--open=C]", 1, 1, false, runToText},
    CommandSpec{"from-text", "[FILE] [--border-gaps] [--wall=C] [--open=C]", 0, 1, true,
                runFromText},
    CommandSpec{"svg", "FILE [--way]", 1, 1, false, runSvg},
    CommandSpec{"generate", "LEVEL [SEED]", 1, 2, true, runGenerate},
};

// Names must match exactly. The pointer leads into the constant table, so it stays valid for the
// whole run; null means that there is no such command.
const CommandSpec* findCommand(std::string_view name) {
  for (const CommandSpec& spec : kCommands) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// The message echoes names and words as the user gave them: escaped, they stay on one line and
// cannot drive the terminal.
int reportError(const ToolStreams& streams, int status, std::string_view message) {
  streams.writeError(std::string(kProgram) + ": " + escapedText(message) + "\n");
  // Given back unchanged, so that a caller can report and return in one statement.
  return status;
}

// For faults in the command line itself, status 2: the message points to the help, which a failure
// of the work, status 1, does not.
int usageError(const ToolStreams& streams, std::string_view message) {
  return reportError(streams, kToolUsage,
                     std::string(message) + " (see " + std::string(kProgram) + " --help)");
}

// Help and version go straight to standard output, even when -o is given, since no command runs
// for them.
int writeText(const ToolStreams& streams, std::string_view text) {
  const Result<> written = streams.writeOutput(text);
  if (!written.ok())
    return reportError(streams, kToolFailure, "standard output: " + written.reason());
  return kToolSuccess;
}

// Why the command line does not fit the command; nothing when it does.
std::optional<std::string> usageFault(const CommandSpec& spec, const ToolArguments& arguments,
                                      const ToolStreams& streams) {
  // The count is tested first because the parse of generate's operands further down takes the
  // first one without asking whether it exists.
  const std::size_t count = arguments.operands.size();
  if (count < spec.fewestOperands || count > spec.mostOperands) {
    return "usage: " + std::string(kProgram) + " " + std::string(spec.name) + " " +
           std::string(spec.operands);
  }
  // The parser accepts the same options for every command, so those tied to particular commands
  // are turned down here rather than silently ignored.
  if (arguments.way && spec.name != "svg") return "--way is an option of svg alone";
  if (arguments.json && spec.name != "info") return "--json is an option of info alone";
  if (arguments.output && spec.run == runCheck) return "check writes no output: -o is not for it";
  // Any -o passes, "-" included, which is how a user insists on the terminal; output sent to a
  // file or a pipe passes as well.
  if (spec.makesMazeFile && !arguments.output && streams.outputIsTerminal) {
    return "not writing a maze file to a terminal: give -o FILE, or -o - to write it there";
  }
  const bool textGrid = spec.run == runFromText || spec.run == runToText;
  if ((arguments.wall || arguments.open) && !textGrid) {
    return "--wall and --open are options of from-text and to-text alone";
  }
  if (arguments.borderGaps && spec.run != runFromText) {
    return "--border-gaps is an option of from-text alone";
  }
  if (textGrid) {
    // Parsed here only for the failure; the command parses the same options again for their
    // values. A bad character thus ends with the usage status, before any input is read.
    const Result<TextGridOptions> options = parseTextGridOptions(arguments);
    if (!options.ok()) return options.reason();
  }
  if (spec.run == runGenerate) {
    // Checked early for the same reason. Without a seed operand this parse draws a seed too, which
    // is dropped: the command uses the one from its own parse.
    const Result<GenerateOperands> operands = parseGenerateOperands(arguments);
    if (!operands.ok()) return operands.reason();
  }
  return std::nullopt;
}

int runCommand(const CommandSpec& spec, const ToolArguments& arguments,
               const ToolStreams& streams) {
  if (const std::optional<std::string> fault = usageFault(spec, arguments, streams)) {
    return usageError(streams, *fault);
  }
  const Result<ToolOutput> output = spec.run(arguments, streams);
  // A failed result ends the command with nothing written, whereas faults inside a good result
  // leave room for the output of the other inputs.
  if (!output.ok()) return reportError(streams, kToolFailure, output.reason());
  const ToolOutput& made = output.value();
  // Warnings leave the exit status as it is.
  for (const std::string& warning : made.warnings)
    streams.writeError(std::string(kProgram) + ": warning: " + escapedText(warning) + "\n");
  // Where every input failed there is nothing to write, and no empty file is made.
  if (!made.bytes.empty() || made.faults.empty()) {
    // Empty bytes without faults come here too, as when check finds every maze playable.
    const Result<> written = writeToolOutput(made, arguments.output, arguments.force, streams);
    if (!written.ok()) return reportError(streams, kToolFailure, written.reason());
  }
  // One line for each fault, after the output; a single one makes the status 1 even when the other
  // inputs went well.
  for (const std::string& fault : made.faults)
    reportError(streams, kToolFailure, fault);
  return made.faults.empty() ? kToolSuccess : kToolFailure;
}

}  // namespace

int runMazeTool(std::span<const std::string> arguments, const ToolStreams& streams) {
  const Result<ToolArguments> parsed = parseToolArguments(arguments);
  if (!parsed.ok()) return usageError(streams, parsed.reason());
  const ToolArguments& given = parsed.value();
  // Answered before the command is looked at, so --help works beside an unknown command or a wrong
  // number of operands, though not beside an option that failed to parse. Help wins when both
  // flags are given.
  if (given.help) return writeText(streams, kHelp);
  // TORVIN_VERSION has to be a string literal, as it is joined to the literals beside it at
  // compile time.
  if (given.version) return writeText(streams, std::string(kProgram) + " " TORVIN_VERSION "\n");
  if (given.command.empty()) return usageError(streams, "no command given");
  const CommandSpec* spec = findCommand(given.command);
  if (spec == nullptr) return usageError(streams, "unknown command \"" + given.command + "\"");
  return runCommand(*spec, given, streams);
}

}  // namespace torvin

// What each command of torvin-maze does with its input.
#include "mazetool/tool_commands.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "maze/border.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "mazegen/maze_generator.h"
#include "mazetext/text_grid.h"
#include "mazetool/maze_facts.h"
#include "mazetool/maze_svg.h"
#include "text/escaped_text.h"

namespace torvin {

namespace {

// The first operand, or standard input when there is none.
const std::string& inputOperand(const ToolArguments& arguments) {
  // Static, because the function gives back a reference, which must outlive the call.
  static const std::string standardInput(kStandardStream);
  return arguments.operands.empty() ? standardInput : arguments.operands.front();
}

ToolOutput textOutput(std::string text) {
  return ToolOutput{std::move(text), false, {}, {}};
}

// Differs from textOutput only in the flag after the bytes, which tells a maze file from plain
// text.
ToolOutput mazeFileOutput(std::string bytes) {
  return ToolOutput{std::move(bytes), true, {}, {}};
}

// A generated maze's start and exit marked as the editor marks them, so that the file keeps
// them wherever its reader looks.
Maze withEditorMarks(Maze maze) {
  // Scanned once, before either mark is set, so that marking the start cannot change which exit is
  // found. An end that the scan does not find is left unmarked.
  const BorderCells border = scanBorder(maze);
  if (border.start) maze.grid[static_cast<std::size_t>(*border.start)] = kEditorStart;
  if (border.exit) maze.grid[static_cast<std::size_t>(*border.exit)] = kEditorExit;
  return maze;
}

// A header multiplier, 93 to 276, drawn from the seed as the writer's own draws are taken.
int multiplierFrom(std::uint64_t bits) {
  // The shifts fold high bits into low ones and the multiplication, which wraps at 64 bits,
  // carries low bits upward, so that the remainder below depends on more than the seed's lowest
  // bits.
  bits ^= bits >> 33;
  bits *= 0xff51afd7ed558ccdULL;
  bits ^= bits >> 33;
  // The remainder is 0 to 183, which gives 93 to 276. A seed of 0 stays 0 through the mixing and
  // gives 93.
  return static_cast<int>(bits % 184) + 93;
}

// One visible ASCII character or a space, for a cell of a text grid; "S" and "E" are taken.
Result<char> gridCharacter(const std::optional<std::string>& given, char byDefault,
                           const std::string& option) {
  // The default skips the tests below, which are for what the user typed.
  if (!given) return byDefault;
  const std::string& text = *given;
  // The size counts bytes, so a letter with an accent, two bytes or more in UTF-8, is refused. It
  // is tested first, so an empty text is not indexed. A single byte above 127 fails one of the two
  // comparisons whether char is signed or not.
  if (text.size() != 1 || text[0] < ' ' || text[0] > '~') {
    return Failure{option + " is one visible ASCII character or a space, not \"" + text + "\""};
  }
  if (text[0] == kTextStart || text[0] == kTextExit) {
    return Failure{option + " cannot be \"" + text + "\": S and E mark the start and the exit"};
  }
  return text[0];
}

// What a text grid read without the option to take them from the border lacks for a game.
std::optional<std::string> missingEnds(const Maze& maze) {
  // Looks for the marks in the whole grid instead of asking the border scan, which can settle on
  // an exit that nobody marked.
  const auto has = [&](char mark) {
    return std::find(maze.grid.begin(), maze.grid.end(), mark) != maze.grid.end();
  };
  const bool start = has(kEditorStart);
  const bool exit = has(kEditorExit);
  if (start && exit) return std::nullopt;
  const std::string hint = " (--border-gaps takes them from two gaps in the border)";
  if (!start && !exit) {
    return "the grid has no start (S) and no exit (E): the game cannot play it" + hint;
  }
  if (!start) return "the grid has no start (S): the game cannot play it" + hint;
  return "the grid has no exit (E): the game plays to the last open cell of its border scan" + hint;
}

// The whole text must be the number: "12x" stops before the end and is refused, although number
// has by then become 12, so callers must not use it after a false result. Leading spaces and a
// plus sign are refused as well, and so is a value too large for the type.
template <typename Number>
bool parseNumber(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace

// The facts of each maze: as lines, each maze's after a line with its name when there are
// several; or as one JSON object a line. A file that cannot be read is a fault, and the others
// are still told.
Result<ToolOutput> runInfo(const ToolArguments& arguments, const ToolStreams& streams) {
  ToolOutput output;
  // Counted from the operands and not from the files that could be read, so a lone surviving maze
  // still has its name line when others failed.
  const bool several = arguments.operands.size() > 1;
  for (const std::string& operand : arguments.operands) {
    const Result<Maze> maze = readMazeInput(operand, streams);
    if (!maze.ok()) {
      output.faults.push_back(maze.reason());
      continue;
    }
    const MazeFacts facts = mazeFacts(maze.value());
    // The object carries the name itself, so JSON needs neither the name line nor the blank line
    // between mazes.
    if (arguments.json) {
      output.bytes += factsAsJson(facts, operand) + "\n";
      continue;
    }
    if (several) {
      // Asks whether anything has been written, not whether this is the first operand: if the
      // first file failed, the output still does not open with a blank line.
      if (!output.bytes.empty()) output.bytes += "\n";
      // Escaped here because the name becomes part of the output; names in faults are left as they
      // are, since faults are escaped when they are reported.
      output.bytes += "file: " + escapedText(inputName(operand)) + "\n";
    }
    output.bytes += describeFacts(facts);
  }
  return output;
}

// Nothing for each maze that can be played to its end; one fault for each other.
Result<ToolOutput> runCheck(const ToolArguments& arguments, const ToolStreams& streams) {
  ToolOutput output;
  for (const std::string& operand : arguments.operands) {
    const Result<Maze> maze = readMazeInput(operand, streams);
    if (!maze.ok()) {
      output.faults.push_back(maze.reason());
    } else if (const std::optional<std::string> fault = unplayableFact(mazeFacts(maze.value()))) {
      output.faults.push_back(inputName(operand) + ": " + *fault);
    }
  }
  // The bytes stay empty, so the verdict lies in the faults and in the exit status they lead to.
  return output;
}

// Hands the file's bytes to the encoder as they were read, without making a Maze of them first.
// The size limit for shared files applies already at the reading.
Result<ToolOutput> runCode(const ToolArguments& arguments, const ToolStreams& streams) {
  const std::string& input = arguments.operands.front();
  const Result<std::string> file =
      readInputBytes(input, kMaxSharedFileBytes, "a maze file in a code", streams);
  if (!file.ok()) return file.failure();
  const Result<std::string> code = encodeShareCode(file.value());
  if (!code.ok()) return namedFailure(input, code.reason());
  return textOutput(code.value() + "\n");
}

Result<ToolOutput> runDecode(const ToolArguments& arguments, const ToolStreams& streams) {
  const std::string& operand = arguments.operands.front();
  // The operand is the code itself and not the name of a file, except for "-", which has the code
  // read from standard input. Only in that case does a decoding failure name its source.
  const bool fromInput = operand == kStandardStream;
  const Result<std::string> code =
      fromInput ? readInputBytes(operand, kMaxInputBytes, "a maze code", streams)
                : Result<std::string>(operand);
  if (!code.ok()) return code.failure();
  // Not const, so that the file's bytes can be moved out below instead of copied.
  Result<SharedMaze> shared = decodeShareCode(code.value());
  if (!shared.ok()) {
    return fromInput ? namedFailure("standard input", shared.reason()) : shared.failure();
  }
  return mazeFileOutput(std::move(shared).value().file);
}

Result<ToolOutput> runToText(const ToolArguments& arguments, const ToolStreams& streams) {
  // The command line check has already parsed these options, so a failure is unlikely here; the
  // parse is repeated for the values.
  const Result<TextGridOptions> options = parseTextGridOptions(arguments);
  if (!options.ok()) return options.failure();
  const Result<Maze> maze = readMazeInput(arguments.operands.front(), streams);
  if (!maze.ok()) return maze.failure();
  Result<std::string> text = encodeTextGrid(maze.value(), options.value());
  if (!text.ok()) return namedFailure(arguments.operands.front(), text.reason());
  return textOutput(std::move(text).value());
}

// Goes from text to a Maze and from there to the bytes of a maze file. Failures after the reading
// are given the input's name, which is worked out once and serves the warning too.
Result<ToolOutput> runFromText(const ToolArguments& arguments, const ToolStreams& streams) {
  const Result<TextGridOptions> options = parseTextGridOptions(arguments);
  if (!options.ok()) return options.failure();
  const std::string& input = inputOperand(arguments);
  const Result<std::string> text = readInputBytes(input, kMaxInputBytes, "a text grid", streams);
  if (!text.ok()) return text.failure();
  const Result<Maze> maze = decodeTextGrid(text.value(), options.value());
  const std::string name = inputName(input);
  if (!maze.ok()) return namedFailure(name, maze.reason());
  Result<std::string> file =
      mazeFileText(maze.value().rows, maze.value().columns, maze.value().grid);
  if (!file.ok()) return namedFailure(name, file.reason());
  ToolOutput output = mazeFileOutput(std::move(file).value());
  // A missing start or exit is a warning and no failure: the maze file is still made, and the
  // status stays that of success if the writing succeeds.
  if (const std::optional<std::string> missing = missingEnds(maze.value()))
    output.warnings.push_back(name + ": " + *missing);
  return output;
}

// The picture counts as text and not as a maze file, so it may go to a terminal without -o. The
// --way flag is passed on as it is, and a refusal to draw the way fails the command.
Result<ToolOutput> runSvg(const ToolArguments& arguments, const ToolStreams& streams) {
  const Result<Maze> maze = readMazeInput(arguments.operands.front(), streams);
  if (!maze.ok()) return maze.failure();
  Result<std::string> svg = mazeSvg(maze.value(), arguments.way);
  if (!svg.ok()) return namedFailure(arguments.operands.front(), svg.reason());
  return textOutput(std::move(svg).value());
}

Result<ToolOutput> runGenerate(const ToolArguments& arguments, const ToolStreams& /*streams*/) {
  const Result<GenerateOperands> operands = parseGenerateOperands(arguments);
  if (!operands.ok()) return operands.failure();
  return mazeFileOutput(generatedMazeFile(operands.value().level, operands.value().seed));
}

// Needs at least one operand, which the count check in usageFault sees to before this is called.
// It is called twice in a run of generate: for the check and by the command itself.
Result<GenerateOperands> parseGenerateOperands(const ToolArguments& arguments) {
  GenerateOperands parsed;
  const std::string& level = arguments.operands.front();
  // The parse is tested before the range, so that a level is compared only once it has been read
  // in full: "3x" is refused although its 3 is in range.
  if (!parseNumber(level, parsed.level) || parsed.level < kFirstLevel ||
      parsed.level > kLastLevel) {
    return Failure{"the level is " + std::to_string(kFirstLevel) + " to " +
                   std::to_string(kLastLevel) + ", not \"" + level + "\""};
  }
  if (arguments.operands.size() < 2) {
    // Asked for anew at each call, so two parses of the same arguments need not agree on the seed;
    // the maze and its header must take theirs from a single parse.
    parsed.seed = freshSeed();
  } else if (!parseNumber(arguments.operands[1], parsed.seed)) {
    return Failure{"the seed is a whole number 0 to 18446744073709551615, not \"" +
                   arguments.operands[1] + "\""};
  }
  return parsed;
}

Result<TextGridOptions> parseTextGridOptions(const ToolArguments& arguments) {
  TextGridOptions options;
  const Result<char> wall = gridCharacter(arguments.wall, kTextWall, "--wall");
  if (!wall.ok()) return wall.failure();
  const Result<char> open = gridCharacter(arguments.open, kTextOpen, "--open");
  if (!open.ok()) return open.failure();
  // Compared after the defaults are filled in: --open=# alone is refused because the wall is still
  // "#", while --wall=. with --open=# is accepted. With one character for both, a grid's walls
  // could not be told from its open cells.
  if (wall.value() == open.value()) {
    return Failure{"the wall and the open cell are both \"" + std::string(1, wall.value()) +
                   "\": choose another with --wall or --open"};
  }
  options.wall = wall.value();
  options.open = open.value();
  options.endsFromBorderGaps = arguments.borderGaps;
  return options;
}

// The ends are marked before the encoding, so the marks are part of the file. Both multipliers
// come from the same seed as the maze, the second from its complement, which gives it a draw of
// its own without another random source.
std::string generatedMazeFile(int level, std::uint64_t seed) {
  const Maze maze = withEditorMarks(generateMaze(level, seed));
  return encodeMaze(maze.rows, maze.columns, maze.grid, multiplierFrom(seed),
                    multiplierFrom(~seed));
}

}  // namespace torvin

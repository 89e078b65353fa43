// The commands of torvin-maze, each from its checked arguments to its output.
#pragma once

#include <cstdint>

#include "base/result.h"
#include "mazetext/text_grid.h"
#include "mazetool/tool_arguments.h"
#include "mazetool/tool_files.h"
#include "mazetool/tool_streams.h"

namespace torvin {

// Each takes arguments whose operand count the caller has checked; a failure's reason is the
// error line without the program's name.
Result<ToolOutput> runInfo(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runCheck(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runCode(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runDecode(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runToText(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runFromText(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runSvg(const ToolArguments& arguments, const ToolStreams& streams);
Result<ToolOutput> runGenerate(const ToolArguments& arguments, const ToolStreams& streams);

// The operands of `generate`: a level 1 to 5 and an optional seed 0 to 2^64 - 1.
struct GenerateOperands {
  int level = 0;
  std::uint64_t seed = 0;
};
// The seed, when not given, is a fresh one. A failure is a usage error worded for the user.
Result<GenerateOperands> parseGenerateOperands(const ToolArguments& arguments);

// The characters of a text grid that --wall and --open choose, and whether --border-gaps takes
// its start and exit from the border's gaps. A failure is a usage error worded for the user.
Result<TextGridOptions> parseTextGridOptions(const ToolArguments& arguments);

// The maze file of a built-in level: the same level and seed give the same bytes.
std::string generatedMazeFile(int level, std::uint64_t seed);

}  // namespace torvin

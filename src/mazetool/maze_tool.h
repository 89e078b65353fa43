// The torvin-maze command line: its commands, options, messages and exit statuses.
#pragma once

#include <span>
#include <string>

#include "mazetool/tool_streams.h"

namespace torvin {

inline constexpr int kToolSuccess = 0;
inline constexpr int kToolFailure = 1;  // the command was understood but could not be done
inline constexpr int kToolUsage = 2;    // the command line itself is wrong

// Runs one command line (without the program's name) on the given streams: output goes to
// standard output or to the file of "-o", and every error is one line on standard error that
// starts with "torvin-maze: ". Gives the exit status.
int runMazeTool(std::span<const std::string> arguments, const ToolStreams& streams);

}  // namespace torvin

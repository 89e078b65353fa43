// Where a command's input comes from and where its output goes: a file, or "-" for the
// standard streams.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "maze/maze.h"
#include "mazetool/tool_streams.h"

namespace torvin {

inline constexpr std::string_view kStandardStream = "-";

// The most bytes of a text grid or a share code read as input: far more than the largest maze
// needs, and little enough to hold in memory.
inline constexpr std::size_t kMaxInputBytes = std::size_t{4} * 1024 * 1024;

// What a command makes: text for the reader or a maze file's bytes, and what it could not do
// for some of its inputs while it did it for the others.
struct ToolOutput {
  std::string bytes;
  bool mazeFile = false;
  std::vector<std::string> faults;    // error lines without the program's name; the status is 1
  std::vector<std::string> warnings;  // lines of what the user should know; the status stays 0
};

// How messages name an input: its path, or "standard input" for "-".
std::string inputName(const std::string& path);

// A failure whose reason starts with what it happened to, as the tool's error lines do.
Failure namedFailure(const std::string& name, const std::string& reason);

// The maze in the maze file at `path`, or in standard input for "-". A failure's reason starts
// with the input's name, e.g. "maze.mz: File not found".
Result<Maze> readMazeInput(const std::string& path, const ToolStreams& streams);

// The whole of the file at `path`, or of standard input for "-"; refused, with the input's
// name, when it holds more than `limit` bytes (`what` names what it should have been).
Result<std::string> readInputBytes(const std::string& path, std::size_t limit,
                                   std::string_view what, const ToolStreams& streams);

// Writes the output whole or not at all: to standard output when `target` is missing, "-" or
// "/dev/stdout"; to a device or a named pipe (/dev/null) as it is; else to a new file, or over
// an existing one only when `force` is given, in a folder that must exist. A failure's reason
// starts with the output's name.
Result<> writeToolOutput(const ToolOutput& output, const std::optional<std::string>& target,
                         bool force, const ToolStreams& streams);

}  // namespace torvin

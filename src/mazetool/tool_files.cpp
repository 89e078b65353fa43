// Reading a command's input and writing its output, whole, to a file or a standard stream.
#include "mazetool/tool_files.h"

#include "files/atomic_file.h"
#include "files/regular_file.h"
#include "mazefile/maze_file.h"
#include "mazetool/output_place.h"

namespace torvin {

namespace {

bool isStandardStream(const std::string& path) {
  return path == kStandardStream;
}

// Scripts written for other tools name standard output so; it need not be a file at all.
bool isStandardOutput(const std::string& path) {
  return isStandardStream(path) || path == "/dev/stdout";
}

// Keeps at most `limit` + 1 bytes; the one over is how readInputBytes tells a file that is too
// long from one that just fits.
Result<std::string> readFileUpTo(const std::string& path, std::size_t limit) {
  std::string bytes;
  Result<> read = readRegularFile(path, [&](std::string_view chunk) {
    // With a limit of 10 and 8 bytes held, a chunk of 6 gives 11 - 8 = 3 bytes. The count cannot
    // wrap below zero, since no append takes the total past `limit` + 1.
    bytes.append(chunk.substr(0, limit + 1 - bytes.size()));
    return bytes.size() <= limit;
  });
  if (!read.ok()) return read.failure();
  return bytes;
}

Result<> writeFile(const std::string& path, std::string_view bytes, bool force) {
  // Asked before `force` is looked at, so a device or a pipe is written as it is with or without
  // --force.
  const Result<OutputPlace> place = outputPlaceOf(path);
  if (!place.ok()) return place.failure();
  if (place.value() == OutputPlace::Stream) return writeToStream(path, bytes);
  if (force) return replaceFileContents(path, bytes);
  const Result<NewFileOutcome> created = createFileContents(path, bytes);
  if (!created.ok()) return created.failure();
  // A taken name comes back as a successful result, so the check for a failure above does not
  // catch it.
  if (created.value() == NewFileOutcome::NameTaken) {
    return Failure{"File exists (give --force to replace it)"};
  }
  return {};
}

}  // namespace

Failure namedFailure(const std::string& name, const std::string& reason) {
  return Failure{name + ": " + reason};
}

std::string inputName(const std::string& path) {
  return isStandardStream(path) ? "standard input" : path;
}

Result<Maze> readMazeInput(const std::string& path, const ToolStreams& streams) {
  // A placeholder: both branches below assign it.
  Result<Maze> maze = Failure{};
  if (isStandardStream(path)) {
    const Result<std::string> bytes = streams.readInput(kMaxInputBytes);
    maze = bytes.ok() ? decodeMaze(bytes.value()) : Result<Maze>(bytes.failure());
  } else {
    maze = readMazeFile(path);
  }
  if (!maze.ok()) return namedFailure(inputName(path), maze.reason());
  return maze;
}

Result<std::string> readInputBytes(const std::string& path, std::size_t limit,
                                   std::string_view what, const ToolStreams& streams) {
  Result<std::string> bytes =
      isStandardStream(path) ? streams.readInput(limit) : readFileUpTo(path, limit);
  if (!bytes.ok()) return namedFailure(inputName(path), bytes.reason());
  // Input of exactly `limit` bytes passes. Both sources hand over at most one byte more, so this
  // one test serves them alike. For kMaxInputBytes the message says 4194304 / 1024 = 4096 KiB.
  if (bytes.value().size() > limit) {
    return namedFailure(inputName(path), "Too large for " + std::string(what) + " (over " +
                                             std::to_string(limit / 1024) + " KiB)");
  }
  return bytes;
}

Result<> writeToolOutput(const ToolOutput& output, const std::optional<std::string>& target,
                         bool force, const ToolStreams& streams) {
  // The test for a missing target comes first because the other reads through it; where this is
  // false, `*target` below has a value.
  const bool toStandardOutput = !target || isStandardOutput(*target);
  const Result<> written = toStandardOutput ? streams.writeOutput(output.bytes)
                                            : writeFile(*target, output.bytes, force);
  if (!written.ok()) {
    return namedFailure(toStandardOutput ? "standard output" : *target, written.reason());
  }
  return {};
}

}  // namespace torvin

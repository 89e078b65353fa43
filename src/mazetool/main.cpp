// Entry point of torvin-maze: the command line on the process's standard streams.
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "files/system_error.h"
#include "mazetool/maze_tool.h"
#include "mazetool/standard_streams.h"
#include "mazetool/tool_signals.h"

namespace {

// Connects the command runner to the process: it hands over the arguments and three stream
// functions, and returns the runner's status as the exit status. Signals and binary mode are set
// up before any stream is read or written. Reading and writing report failures as results, while a
// failure to write an error line is ignored.
torvin::Result<std::string> readStandardInput(std::size_t limit) {
  std::string bytes;
  char buffer[65536];
  // Reading goes on until one byte past the limit is held, so the caller can tell input that is
  // too long from input that just fits: with a limit of 10, at most 11 bytes are kept.
  while (bytes.size() <= limit) {
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, stdin);
    bytes.append(buffer, std::min(count, limit + 1 - bytes.size()));
    if (count < sizeof buffer) break;
  }
  if (std::ferror(stdin) != 0) return torvin::systemFailure(errno);
  return bytes;
}

torvin::Result<> writeStandardOutput(std::string_view bytes) {
  errno = 0;
  // The flush is part of the test because stdio may hold the bytes back, and a full disk would
  // then show only when they leave the buffer.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    return torvin::systemFailure(errno);
  }
  return {};
}

void writeStandardError(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
  torvin::meetEndingSignals();
  torvin::useBinaryStandardStreams();
  const torvin::ToolStreams streams{readStandardInput, writeStandardOutput, writeStandardError,
                                    torvin::standardOutputIsTerminal()};
  return torvin::runMazeTool(torvin::commandLineArguments(argc, argv), streams);
}

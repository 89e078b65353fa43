// The standard streams as the tool's commands see them, so that tests can hand them strings.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace torvin {

struct ToolStreams {
  // Up to `limit` + 1 bytes of standard input, so that the caller can tell input that is too
  // long from input that just fits.
  std::function<Result<std::string>(std::size_t limit)> readInput;
  // Writes all the bytes to standard output, or says why not.
  std::function<Result<>(std::string_view bytes)> writeOutput;
  // One line of standard error, its line end included.
  std::function<void(std::string_view line)> writeError;
  // Whether standard output is a terminal, where a maze file is not written unless asked.
  bool outputIsTerminal = false;
};

}  // namespace torvin

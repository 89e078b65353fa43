// Running a check where no file may grow past a few bytes, as on a full disk.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace torvin::testing {

// Lowers this process's file-size limit to `bytes`, for good: only for a child process
// (child_process.h). False when the system refuses.
bool limitFileSize(std::size_t bytes);

// Runs check in a child process whose files cannot grow past `bytes`, with SIGXFSZ ignored as
// the program ignores it, so that a write past the limit fails with "File too large"; gives
// back check's text.
std::string underFileSizeLimit(std::size_t bytes, const std::function<std::string()>& check);

}  // namespace torvin::testing

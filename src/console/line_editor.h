// Typed lines on a terminal, with GNU Readline's editing, history and path completion.
#pragma once

#include <optional>
#include <string>

namespace torvin {

enum class LineKind;

// Reads one line at the cursor, where the screen has already drawn shownPrompt
// (the text before the cursor on its line). Returns nothing when the input
// ended or a terminating signal arrived; Ctrl+D gives an empty line.
std::optional<std::string> editLine(int inputFd, int outputFd, const std::string& shownPrompt,
                                    LineKind kind);

}  // namespace torvin

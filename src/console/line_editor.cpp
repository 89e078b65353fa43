// Typed lines on a terminal, with GNU Readline's editing, history and path completion.
#include "console/line_editor.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "console/line_limits.h"
#include "console/terminal_mode.h"

namespace torvin {
namespace {

bool gInputClosed = false;
LineKind gKind = LineKind::Path;

// Reads for Readline so that a terminating signal ends the line at once and a
// closed input is told apart from Ctrl+D.
int readByteForReadline(FILE* stream) {
  for (;;) {
    if (TerminalMode::terminationSignal() != 0) return EOF;
    if (TerminalMode::takeSuspendRequest()) {
      rl_deprep_terminal();
      TerminalMode::stopProcess();
      rl_prep_terminal(0);
      rl_forced_update_display();
    }
    unsigned char byte = 0;
    ssize_t count = read(fileno(stream), &byte, 1);
    if (count == 1) return byte;
    if (count < 0 && errno == EINTR) continue;
    gInputClosed = true;
    return EOF;
  }
}

// Refuses characters past the line limit with a bell instead of accepting the line.
int insertWithinLimit(int count, int key) {
  if (rl_end + count > static_cast<int>(kMaxLineLength)) {
    rl_ding();
    return 0;
  }
  return rl_insert(count, key);
}

char** completeForKind(const char*, int, int) {
  rl_completion_append_character = '\0';  // a completed path is rarely followed by a space
  if (gKind == LineKind::Name) rl_attempted_completion_over = 1;
  return nullptr;  // Readline's own file name completion
}

// A list of matches would be printed below the screen and scroll it away.
void ringInsteadOfListing(char**, int, int) {
  rl_ding();
}

void setUpReadline(int inputFd, int outputFd) {
  static bool ready = false;
  if (ready) return;
  ready = true;
  rl_readline_name = "torvin";
  rl_instream = fdopen(dup(inputFd), "r");
  rl_outstream = fdopen(dup(outputFd), "w");
  rl_catch_signals = 0;
  rl_catch_sigwinch = 0;
  rl_getc_function = readByteForReadline;
  rl_attempted_completion_function = completeForKind;
  rl_completion_display_matches_hook = ringInsteadOfListing;
  rl_initialize();
  rl_variable_bind("enable-bracketed-paste", "off");  // pasted text goes through the limit
  for (int key = 32; key < 256; ++key) {
    if (key != 127) rl_bind_key(key, insertWithinLimit);
  }
}

}  // namespace

std::optional<std::string> editLine(int inputFd, int outputFd, const std::string& shownPrompt,
                                    LineKind kind) {
  setUpReadline(inputFd, outputFd);
  gKind = kind;
  gInputClosed = false;
  rl_already_prompted = 1;
  char* line = readline(shownPrompt.c_str());
  rl_already_prompted = 0;
  if (line == nullptr) {
    if (gInputClosed || TerminalMode::terminationSignal() != 0) return std::nullopt;
    return std::string();
  }
  std::string text(line);
  std::free(line);
  if (TerminalMode::terminationSignal() != 0) return std::nullopt;
  if (!text.empty() && kind == LineKind::Path) add_history(text.c_str());
  return text;
}

}  // namespace torvin

// What the program turned on in the terminal is turned off again on every way out, a crash too.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "device/terminal_device.h"
#include "device/terminal_undo.h"
#include "support/pseudo_terminal.h"
#include "terminal/console.h"

namespace torvin {
namespace {

struct Ending {
  int status = 0;
  std::string output;
  termios settings{};  // the terminal's once the program is gone
};

// A child opens the console on a terminal of its own, turns two modes on, and ends by `end`.
Ending runOnTerminal(void (*end)()) {
  int terminal = -1;
  Ending ending;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    {
      Console console(openStandardDevice(), Rendition::Utf8Narrow);
      setTerminalUndo(TerminalUndoSlot::BracketedPaste, "<paste off>");
      setTerminalUndo(TerminalUndoSlot::MouseReporting, "<mouse off>");
      setTerminalUndo(TerminalUndoSlot::MouseReporting, "\x1b[?1000l");
      end();
    }
    _exit(0);
  }
  if (child < 0) return ending;
  char buffer[256];
  ssize_t count = 0;
  while ((count = read(terminal, buffer, sizeof buffer)) > 0)
    ending.output.append(buffer, static_cast<std::size_t>(count));
  waitpid(child, &ending.status, 0);
  tcgetattr(terminal, &ending.settings);
  close(terminal);
  return ending;
}

TEST(TerminalUndoTest, FatalSignalsRestoreTheTerminalAndKeepTheirOwnEnd) {
  struct Case {
    const char* way;
    void (*end)();
    int signal;
  };
  const Case cases[] = {
      {"abort", [] { std::abort(); }, SIGABRT},
      {"SIGSEGV", [] { std::raise(SIGSEGV); }, SIGSEGV},
      {"SIGFPE", [] { std::raise(SIGFPE); }, SIGFPE},
      {"SIGBUS", [] { std::raise(SIGBUS); }, SIGBUS},
      {"SIGILL", [] { std::raise(SIGILL); }, SIGILL},
  };
  for (const Case& c : cases) {
    const Ending ending = runOnTerminal(c.end);
    EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == c.signal) << c.way;
    EXPECT_NE(ending.output.find("<paste off>"), std::string::npos) << c.way;
    EXPECT_NE(ending.output.find("\x1b[?1000l"), std::string::npos) << c.way;
    EXPECT_EQ(ending.output.find("<mouse off>"), std::string::npos) << c.way;
    EXPECT_TRUE(ending.settings.c_lflag & ICANON) << c.way;
    EXPECT_TRUE(ending.settings.c_lflag & ECHO) << c.way;
    EXPECT_TRUE(ending.settings.c_iflag & ICRNL) << c.way;
  }
}

TEST(TerminalUndoTest, TheNormalWayOutWritesWhatIsStillOnAndNothingTurnedOff) {
  // The console closes when the child's block ends; the paste mode was turned off by its owner.
  const Ending ending = runOnTerminal([] { clearTerminalUndo(TerminalUndoSlot::BracketedPaste); });
  EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 0);
  EXPECT_EQ(ending.output.find("<paste off>"), std::string::npos);
  EXPECT_NE(ending.output.find("\x1b[?1000l"), std::string::npos);
  EXPECT_TRUE(ending.settings.c_lflag & ICANON);
}

}  // namespace
}  // namespace torvin

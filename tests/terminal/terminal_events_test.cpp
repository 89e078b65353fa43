// What the terminal does while the console waits for keys: Ctrl+Z, a resize, a signal that ends.
#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <string>

#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "support/scripted_terminal.h"
#include "support/shown_text.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

using testing::ScriptedTerminal;

constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
constexpr std::string_view kPasteOn = "\x1b[?2004h";
constexpr std::string_view kPasteOff = "\x1b[?2004l";
constexpr std::string_view kOwnScreenOn = "\x1b[?1049h";
constexpr std::string_view kOwnScreenOff = "\x1b[?1049l";

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string all;
  for (std::string_view part : parts)
    all += part;
  return all;
}

// On a terminal, the editor's name prompt with the mouse reported and "ab" typed so far.
struct AtThePrompt {
  explicit AtThePrompt(const std::string& keys) : terminal(keys, true) {}
  std::string readName() {
    testing::showText(console, "  Name: ");
    console.reportMouse(true);
    const std::string start = terminal.shown();
    const std::string line = console.readLine(names, kMaxLineLength);
    afterStart = terminal.shown().substr(start.size());
    return line;
  }
  ScriptedTerminal terminal;
  Console console{terminal.device(), Rendition::Utf8Narrow};
  LineHistory names;
  std::string afterStart;  // written once the prompt was up
};

TEST(TerminalEventsTest, CtrlZGivesTheShellItsTerminalAndTheScreenComesBackAfter) {
  AtThePrompt p("ab");
  p.terminal.requestSuspend();
  p.terminal.type("c\r");
  EXPECT_EQ(p.readName(), "abc");
  ASSERT_EQ(p.terminal.suspensions().size(), 1u);
  EXPECT_FALSE(p.terminal.rawWhileStopped());
  EXPECT_TRUE(p.terminal.raw());
  const std::string& shown = p.terminal.shown();
  const std::string beforeStop = shown.substr(0, p.terminal.suspensions()[0]);
  const std::string afterStop = shown.substr(p.terminal.suspensions()[0]);
  // The shell's own screen while stopped; the program's again, redrawn, after.
  EXPECT_TRUE(beforeStop.ends_with(joined({kMouseOff, kPasteOff, kOwnScreenOff}))) << beforeStop;
  const std::string redrawn = joined({kOwnScreenOn, kMouseOn, "\x1b[H\x1b[2J  Name: ", kPasteOn});
  EXPECT_TRUE(afterStop.starts_with(redrawn)) << afterStop;
  EXPECT_EQ(afterStop.find("ab"), redrawn.size() + std::string("\r\x1b[8C").size()) << afterStop;
}

// Stopped by SIGSTOP, which it cannot catch, and continued with fg: the shell has had the
// terminal in its line mode, so raw mode, the program's own screen, the mouse and the line being
// typed come back as after Ctrl+Z.
TEST(TerminalEventsTest, AStopFromOutsideThenAContinueInTheForegroundPutsTheTerminalRight) {
  AtThePrompt p("ab");
  p.terminal.stopAndContinue();
  p.terminal.type("c\r");
  EXPECT_EQ(p.readName(), "abc");
  EXPECT_TRUE(p.terminal.raw());
  EXPECT_TRUE(p.terminal.suspensions().empty());
  const std::string redrawn =
      joined({kOwnScreenOn, kMouseOn, "\x1b[H\x1b[2J  Name: ", kPasteOn, "\r\x1b[8Cab"});
  EXPECT_NE(p.afterStart.find(redrawn), std::string::npos) << p.afterStart;
}

// A job ended while stopped (TERM, then CONT) goes on in the background: the session ends with
// that signal, and the terminal, the shell's now, is left as it is, on the way out too.
TEST(TerminalEventsTest, EndedWhileStoppedTheSessionEndsAndTheTerminalIsLeftAlone) {
  LineHistory names;
  ScriptedTerminal terminal("ab", true);
  terminal.requestSuspend(SIGTERM);
  terminal.type("c\r");  // never read
  int signal = 0;
  {
    Console console(terminal.device(), Rendition::Utf8Narrow);
    console.print("  Name: ");
    console.reportMouse(true);
    try {
      console.readLine(names, kMaxLineLength);
    } catch (const SessionEnded& ended) {
      signal = ended.signal;
    }
  }
  EXPECT_EQ(signal, SIGTERM);
  ASSERT_EQ(terminal.suspensions().size(), 1u);
  EXPECT_EQ(terminal.shown().substr(terminal.suspensions()[0]), "");
  EXPECT_FALSE(terminal.raw());
}

TEST(TerminalEventsTest, AResizeRedrawsTheScreenAndTheLineBeingTyped) {
  AtThePrompt p("ab");
  p.terminal.resize({100, 30});
  p.terminal.type("c\r");
  EXPECT_EQ(p.readName(), "abc");
  const std::string redrawn = "\x1b[H\x1b[2J  Name: " + std::string(kPasteOn) + "\r\x1b[8Cab";
  EXPECT_NE(p.afterStart.find(redrawn), std::string::npos) << p.afterStart;
  EXPECT_TRUE(p.terminal.suspensions().empty());
}

TEST(TerminalEventsTest, AnEndingSignalEndsTheSessionWithThatSignal) {
  LineHistory names;
  struct Case {
    const char* where;
    bool inLine;
  };
  for (const Case& c : {Case{"keys", false}, Case{"line", true}}) {
    ScriptedTerminal terminal("a", true);
    terminal.endBySignal(SIGTERM);
    terminal.type("b\r");  // never read
    Console console(terminal.device(), Rendition::Utf8Narrow);
    int signal = 0;
    try {
      if (c.inLine) {
        console.readLine(names, kMaxLineLength);
      } else {
        EXPECT_EQ(console.readKey(), 'a');
        console.readKey();
      }
    } catch (const SessionEnded& ended) {
      signal = ended.signal;
    }
    EXPECT_EQ(signal, SIGTERM) << c.where;
  }
}

// A console that gives mouse events only when asked (Windows) reads them just while reported.
TEST(TerminalEventsTest, TheDeviceReadsTheMouseOnlyWhileItIsReported) {
  ScriptedTerminal terminal("", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_FALSE(terminal.readsMouse());
  console.reportMouse(true);
  EXPECT_TRUE(terminal.readsMouse());
  console.reportMouse(false);
  EXPECT_FALSE(terminal.readsMouse());
}

// The program's own screen from the start, and everything it turned on turned off on the way
// out; a pipe gets the screens' bytes alone.
TEST(TerminalEventsTest, TheWayOutLeavesTheProgramsOwnScreenWithTheMouseOff) {
  struct Case {
    const char* what;
    bool isTerminal;
    bool mouse;
    std::string shown;
  };
  const Case cases[] = {
      {"terminal", true, false, joined({kOwnScreenOn, "last screen", kOwnScreenOff})},
      {"terminal, mouse reported", true, true,
       joined({kOwnScreenOn, kMouseOn, "last screen", kMouseOff, kOwnScreenOff})},
      {"pipe", false, true, "last screen"},
  };
  for (const Case& c : cases) {
    ScriptedTerminal terminal("", c.isTerminal);
    {
      Console console(terminal.device(), Rendition::Utf8Narrow);
      console.reportMouse(c.mouse);
      console.print("last screen");
    }
    EXPECT_EQ(terminal.shown(), c.shown) << c.what;
  }
}

// Escape, and the terminal made too small while the console waits for the rest of a sequence:
// the mouse turned off then is off in the terminal too, though no screen is drawn meanwhile.
TEST(TerminalEventsTest, TheMouseTurnedOffWhileTheSizeNoticeStandsIsOff) {
  ScriptedTerminal terminal("\x1b", true);
  terminal.resize({70, 20});
  terminal.pause();
  {
    Console console(terminal.device(), Rendition::Utf8Narrow);
    console.reportMouse(true);
    console.clearScreen();
    console.print("editor");
    EXPECT_EQ(console.readKey(), 27);
    console.reportMouse(false);
  }
  const std::string& shown = terminal.shown();
  EXPECT_TRUE(shown.ends_with(joined({kMouseOff, kOwnScreenOff}))) << shown;
}

}  // namespace
}  // namespace torvin

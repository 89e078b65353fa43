// Typed lines on a terminal: edited in place, paste marking only while reading, history per kind,
// and one line end per CR LF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lineedit/line_history.h"
#include "lineedit/line_limits.h"
#include "support/scripted_terminal.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

using testing::ScriptedTerminal;

TEST(TerminalLineTest, EditsInPlaceWithPasteMarkedOnlyWhileReading) {
  LineHistory names;
  ScriptedTerminal terminal("ab\x1b[Dx\r", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_TRUE(terminal.raw());
  console.print("  Name: ");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "axb");
  const std::string& out = terminal.shown();
  std::size_t on = out.find("\x1b[?2004h");
  ASSERT_NE(on, std::string::npos);
  EXPECT_LT(on, out.find("axb"));
  EXPECT_LT(out.rfind("axb"), out.find("\x1b[?2004l"));
  EXPECT_TRUE(out.ends_with("\x1b[?2004l")) << out;
  // It stays on screen after the prompt, as a redraw shows it again.
  EXPECT_EQ(console.echoOf("axb"), "axb\n");
}

// Each prompt hands the reader its own history, which keeps what was typed there.
TEST(TerminalLineTest, FilePromptsAndSaveNamesKeepTheirOwnHistory) {
  LineHistory names;
  LineHistory paths;
  ScriptedTerminal terminal("one.mz\rsaved\r\x1b[A\r\x1b[A\r", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_EQ(console.readLine(paths, kMaxCodeLineLength), "one.mz");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "saved");
  EXPECT_EQ(console.readLine(paths, kMaxCodeLineLength), "one.mz");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "saved");
  EXPECT_EQ(paths.lines(), std::vector<std::string>{"one.mz"});
  EXPECT_EQ(names.lines(), std::vector<std::string>{"saved"});
}

// Tab steps through what the reader of the line finds; where it finds nothing Tab does nothing.
TEST(TerminalLineTest, TabCompletesWithTheCompleterTheLineIsReadWith) {
  LineHistory names;
  ScriptedTerminal terminal("o\t\t\r\t\r", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  const LineCompleter completer = [](const std::string& line) {
    return Completions{{line + "ne", line + "ther"}, line};
  };
  EXPECT_EQ(console.readLine(names, kMaxLineLength, completer), "other");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "");
}

// The device is told while Tab completes, and only then: the page lets Tab move its focus the
// rest of the time. A line that ends the session says so too.
TEST(TerminalLineTest, TheDeviceIsToldWhileTabCompletes) {
  LineHistory names;
  LineHistory paths;
  ScriptedTerminal terminal("o\t\r\t\ro", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  const LineCompleter completer = [](const std::string& line) {
    return Completions{{line + "ne"}, line};
  };
  EXPECT_EQ(console.readLine(paths, kMaxCodeLineLength, completer), "one");
  EXPECT_FALSE(terminal.tabCompletes());
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "");
  EXPECT_THROW(console.readLine(paths, kMaxCodeLineLength, completer), SessionEnded);
  EXPECT_FALSE(terminal.tabCompletes());
  EXPECT_EQ(terminal.tabCompletesAtReads(), "111001");
}

TEST(TerminalLineTest, CrLfEndsOneLineAndAloneEitherEndsOne) {
  LineHistory names;
  ScriptedTerminal terminal("one\r\ntwo\r\n\r\nthree\n", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "one");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "two");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "three");
  EXPECT_THROW(console.readLine(names, kMaxLineLength), SessionEnded);
}

// Enter on a menu is a key: Ctrl+J typed next at a prompt is an empty line.
TEST(TerminalLineTest, LineFeedAfterAnEnterKeyIsAnEmptyLine) {
  LineHistory names;
  LineHistory paths;
  ScriptedTerminal terminal("\r\nname\r\n", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_EQ(console.readKey(), '\r');
  EXPECT_EQ(console.readLine(paths, kMaxCodeLineLength), "");
  EXPECT_EQ(console.readLine(names, kMaxLineLength), "name");
  EXPECT_THROW(console.readLine(names, kMaxLineLength), SessionEnded);
}

}  // namespace
}  // namespace torvin

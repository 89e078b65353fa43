// Typed lines on a terminal: edited in place, paste marking only while reading, history per kind,
// and one line end per CR LF.
#include <gtest/gtest.h>

#include <string>

#include "support/scripted_terminal.h"
#include "terminal/console.h"
#include "terminal/session_end.h"

namespace torvin {
namespace {

using testing::ScriptedTerminal;

TEST(TerminalLineTest, EditsInPlaceWithPasteMarkedOnlyWhileReading) {
  ScriptedTerminal terminal("ab\x1b[Dx\r", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_TRUE(terminal.raw());
  console.print("  Name: ");
  EXPECT_EQ(console.readLine(LineKind::Name), "axb");
  const std::string& out = terminal.shown();
  std::size_t on = out.find("\x1b[?2004h");
  ASSERT_NE(on, std::string::npos);
  EXPECT_LT(on, out.find("axb"));
  EXPECT_LT(out.rfind("axb"), out.find("\x1b[?2004l"));
  EXPECT_TRUE(out.ends_with("\x1b[?2004l")) << out;
  // It stays on screen after the prompt, as a redraw shows it again.
  EXPECT_EQ(console.echoOf("axb"), "axb\n");
}

TEST(TerminalLineTest, FilePromptsAndSaveNamesKeepTheirOwnHistory) {
  ScriptedTerminal terminal("one.mz\rsaved\r\x1b[A\r\x1b[A\r", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_EQ(console.readLine(LineKind::Path), "one.mz");
  EXPECT_EQ(console.readLine(LineKind::Name), "saved");
  EXPECT_EQ(console.readLine(LineKind::Path), "one.mz");
  EXPECT_EQ(console.readLine(LineKind::Name), "saved");
}

// Tab steps through what the reader of the line finds; where it finds nothing Tab does nothing.
TEST(TerminalLineTest, TabCompletesWithTheCompleterTheLineIsReadWith) {
  ScriptedTerminal terminal("o\t\t\r\t\r", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  const LineCompleter completer = [](const std::string& line) {
    return Completions{{line + "ne", line + "ther"}, line};
  };
  EXPECT_EQ(console.readLine(LineKind::Name, completer), "other");
  EXPECT_EQ(console.readLine(LineKind::Name), "");
}

// The device is told while Tab completes, and only then: the page lets Tab move its focus the
// rest of the time. A line that ends the session says so too.
TEST(TerminalLineTest, TheDeviceIsToldWhileTabCompletes) {
  ScriptedTerminal terminal("o\t\r\t\ro", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  const LineCompleter completer = [](const std::string& line) {
    return Completions{{line + "ne"}, line};
  };
  EXPECT_EQ(console.readLine(LineKind::Path, completer), "one");
  EXPECT_FALSE(terminal.tabCompletes());
  EXPECT_EQ(console.readLine(LineKind::Name), "");
  EXPECT_THROW(console.readLine(LineKind::Path, completer), SessionEnded);
  EXPECT_FALSE(terminal.tabCompletes());
  EXPECT_EQ(terminal.tabCompletesAtReads(), "111001");
}

TEST(TerminalLineTest, CrLfEndsOneLineAndAloneEitherEndsOne) {
  ScriptedTerminal terminal("one\r\ntwo\r\n\r\nthree\n", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_EQ(console.readLine(LineKind::Name), "one");
  EXPECT_EQ(console.readLine(LineKind::Name), "two");
  EXPECT_EQ(console.readLine(LineKind::Name), "");
  EXPECT_EQ(console.readLine(LineKind::Name), "three");
  EXPECT_THROW(console.readLine(LineKind::Name), SessionEnded);
}

// Enter on a menu is a key: Ctrl+J typed next at a prompt is an empty line.
TEST(TerminalLineTest, LineFeedAfterAnEnterKeyIsAnEmptyLine) {
  ScriptedTerminal terminal("\r\nname\r\n", true);
  Console console(terminal.device(), Rendition::Utf8Narrow);
  EXPECT_EQ(console.readKey(), '\r');
  EXPECT_EQ(console.readLine(LineKind::Path), "");
  EXPECT_EQ(console.readLine(LineKind::Name), "name");
  EXPECT_THROW(console.readLine(LineKind::Name), SessionEnded);
}

}  // namespace
}  // namespace torvin

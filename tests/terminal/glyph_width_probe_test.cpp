// The start-up probe that tells whether the terminal draws ambiguous glyphs one or two columns
// wide.
#include <gtest/gtest.h>

#include <memory>

#include "support/scripted_terminal.h"
#include "terminal/console.h"

namespace torvin {
namespace {

using testing::ScriptedTerminal;

// A terminal that answers the cursor-position query with `answer` (none when empty).
std::unique_ptr<Console> openAnswering(ScriptedTerminal& terminal, const std::string& answer,
                                       bool codePage949 = false) {
  // Both settings go in before the console opens, because the probe runs inside open and its
  // result is fixed by the time open returns.
  if (!answer.empty()) terminal.answerCursorQuery(answer);
  if (codePage949) terminal.showCodePage949();
  return Console::open(terminal.device());
}

TEST(GlyphWidthProbeTest, GlyphOnRowTwoInTheTerminalsEncodingThenTheQueryThenAClear) {
  ScriptedTerminal utf8("", true);
  // The returned console is dropped at the end of this statement, so the text compared below
  // already holds the closing switch back from the program's own screen.
  openAnswering(utf8, "\x1b[2;2R");
  // On the program's own screen, which the console leaves when it goes.
  EXPECT_EQ(utf8.shown(), "\x1b[?1049h\x1b[H\x1b[2J\r\n─\x1b[6n\x1b[H\x1b[2J\x1b[?1049l");
  ScriptedTerminal korean("", true);
  openAnswering(korean, "\x1b[2;2R", true);
  EXPECT_EQ(korean.shown(), "\x1b[?1049h\x1b[H\x1b[2J\r\n\xA6\xA1\x1b[6n\x1b[H\x1b[2J\x1b[?1049l");
}

TEST(GlyphWidthProbeTest, TheAnsweredColumnPicksTheRendition) {
  struct Row {
    bool codePage949;
    const char* answer;
    Rendition expected;
  };
  // The glyph starts in column 1, so an answer of column 3 means it took two columns and column 2
  // means one. With no answer, UTF-8 counts as narrow but code page 949 as wide.
  const Row rows[] = {
      {false, "\x1b[2;3R", Rendition::Utf8Wide},   {false, "\x1b[2;2R", Rendition::Utf8Narrow},
      {false, "", Rendition::Utf8Narrow},          {true, "\x1b[2;3R", Rendition::Cp949},
      {true, "\x1b[2;2R", Rendition::Cp949Narrow}, {true, "", Rendition::Cp949},
  };
  for (const Row& row : rows) {
    ScriptedTerminal terminal("", true);
    EXPECT_EQ(openAnswering(terminal, row.answer, row.codePage949)->rendition(), row.expected)
        << "answer " << (row.answer + (*row.answer != '\0'));
  }
}

TEST(GlyphWidthProbeTest, KeysTypedAroundTheAnswerAreKeptAndKeysTypedLaterFollow) {
  ScriptedTerminal terminal("\r", true);
  auto console = openAnswering(terminal, "q\x1b[2;3R\x1b[A");
  EXPECT_EQ(console->rendition(), Rendition::Utf8Wide);
  EXPECT_EQ(console->readKey(), 'q');
  // The Up arrow typed after the answer arrives as two keys, -32 and then 72.
  EXPECT_EQ(console->readKey(), -32);
  EXPECT_EQ(console->readKey(), 72);
  EXPECT_EQ(console->readKey(), '\r');
}

TEST(GlyphWidthProbeTest, NoProbeOnPlainInputAndOutput) {
  ScriptedTerminal pipe("");
  // Had the query gone out, this answer would give Utf8Wide, so the narrow result below shows the
  // answer was not used.
  pipe.answerCursorQuery("\x1b[2;3R");
  EXPECT_EQ(Console::open(pipe.device())->rendition(), Rendition::Utf8Narrow);
  EXPECT_EQ(pipe.shown(), "");
}

}  // namespace
}  // namespace torvin

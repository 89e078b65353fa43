// The line editor's record: key sequences to the resulting line, cursor and bells.
#include "lineedit/line_edit_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "keys/key_decoder.h"
#include "lineedit/line_completion.h"
#include "lineedit/line_limits.h"
#include "support/case_name.h"

namespace torvin {
namespace {

// Drives LineEditState with keys and checks the line, the cursor, the bells and whether Enter was
// taken. Most cases are rows of a table: their bytes pass through a KeyDecoder, and each whole key
// is fed to the state, whose result says whether to ring or stop. Further tests count the work
// done per pasted byte, and try an empty history and Tab completion. The key strings here must be
// defined above the table, which is put together from them at start-up in the order of definition.
const std::string kLeft = "\x1b[D";
const std::string kRight = "\x1b[C";
const std::string kUp = "\x1b[A";
const std::string kDown = "\x1b[B";
const std::string kHome = "\x1b[H";
const std::string kEnd = "\x1b[F";
const std::string kDelete = "\x1b[3~";
const std::string kPasteStart = "\x1b[200~";
const std::string kPasteEnd = "\x1b[201~";

// One row of the table. The cursor is a byte offset into the line, not a count of characters:
// after "한€" it is 6.
struct EditCase {
  const char* name;
  Rendition rendition;
  // Each chunk is followed by the Escape wait running out, so a chunk of "\x1b"
  // alone is the Escape key.
  std::vector<std::string> chunks;
  std::string line;
  std::size_t cursor;
  // Each refused key rings once, but a whole paste rings once however many of its bytes are
  // refused.
  int bells = 0;
  bool accepted = false;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure, in place of
// the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

// What is left after the last key, gathered in one value so that a test may compare only the parts
// it cares about.
struct Outcome {
  std::string line;
  std::size_t cursor;
  int bells;
  bool accepted;
};

// Runs a case's chunks through a new decoder and a new state. The history goes from oldest to
// newest: the first Up gives "second", the next one "first".
Outcome edit(const EditCase& c, std::vector<std::string> history = {"first", "second"}) {
  // There is no completer here, and Tab then leaves the line alone without a bell, as the case
  // with the page keys expects.
  LineEditState state(c.rendition, std::move(history), nullptr);
  KeyDecoder decoder;
  Outcome outcome{"", 0, 0, false};
  for (const std::string& chunk : c.chunks) {
    for (char b : chunk)
      decoder.feed(static_cast<unsigned char>(b));
    // Settles an Escape at the end of the chunk before the next chunk is fed; otherwise "\x1b"
    // followed by "d" would reach the decoder as one run of bytes. A sequence complete within its
    // chunk is not affected.
    decoder.expire();
    // Nothing is fed after Enter, so "ab\rcd" ends as "ab" and the remaining keys stay in the
    // decoder.
    while (decoder.hasLineKey() && !outcome.accepted) {
      LineEditResult result = state.feed(decoder.nextLineKey());
      // The comparison adds 1 for a bell and 0 for any other result.
      outcome.bells += result == LineEditResult::Bell;
      outcome.accepted = result == LineEditResult::Accepted;
    }
  }
  outcome.line = state.line();
  outcome.cursor = state.cursor();
  return outcome;
}

constexpr Rendition kUtf8 = Rendition::Utf8Narrow;
constexpr Rendition kCp949 = Rendition::Cp949;
// Exactly the longest line the state takes when no other limit is given, so one more byte must be
// refused.
const std::string k255(255, 'a');

const EditCase kCases[] = {
    {"typing", kUtf8, {"maze.mz"}, "maze.mz", 7},
    {"insert in the middle", kUtf8, {"mze" + kLeft + kLeft + "a"}, "maze", 2},
    {"enter accepts and stops", kUtf8, {"ab\rcd"}, "ab", 2, 0, true},
    {"line feed accepts", kUtf8, {"ab\n"}, "ab", 2, 0, true},
    {"backspace 127", kUtf8, {"abc" + kLeft + "\x7f"}, "ac", 1},
    {"backspace 8", kUtf8, {"abc\x08"}, "ab", 2},
    {"backspace at start", kUtf8, {"ab" + kHome + "\x7f"}, "ab", 0},
    {"delete key", kUtf8, {"abc" + kHome + kDelete}, "bc", 0},
    {"delete at end", kUtf8, {"abc" + kDelete}, "abc", 3},
    {"ctrl+d deletes forward", kUtf8, {"abc\x01\x04"}, "bc", 0},
    {"ctrl+k to the end", kUtf8, {"abcd" + kLeft + kLeft + "\x0b"}, "ab", 2},
    {"ctrl+u to the start", kUtf8, {"abcd" + kLeft + "\x15"}, "d", 0},
    {"ctrl+w word before", kUtf8, {"one two  \x17"}, "one ", 4},
    {"ctrl+w inside a word", kUtf8, {"one two" + kLeft + "\x17"}, "one o", 4},
    {"home end", kUtf8, {"abc" + kHome + "x" + kEnd + "y"}, "xabcy", 5},
    {"ctrl a e b f", kUtf8, {"abc\x01\x06x\x05\x02y"}, "axbyc", 4},
    {"right stops at end", kUtf8, {"ab" + kRight + kRight + "c"}, "abc", 3},
    {"left stops at start", kUtf8, {"ab" + kLeft + kLeft + kLeft + "c"}, "cab", 1},
    {"escape clears", kUtf8, {"abc", "\x1b", "d"}, "d", 1},
    {"page keys and tab ignored", kUtf8, {"a\x1b[5~\x1b[6~\t\x1b[Z\x1bOP"}, "a", 1},
    {"utf8 left over a whole character", kUtf8, {"a한b" + kLeft + kLeft + "x"}, "ax한b", 2},
    {"utf8 backspace a whole character", kUtf8, {"a€\x7f"}, "a", 1},
    {"utf8 delete a four-byte character", kUtf8, {"😀b" + kHome + kDelete}, "b", 0},
    {"left steps over a character with its marks",
     kUtf8,
     {"ae\u0301\u0302x" + kLeft + kLeft + "y"},
     "aye\u0301\u0302x",
     2},
    {"backspace deletes a character with its marks", kUtf8, {"ae\u0301\u0302\x7f"}, "a", 1},
    {"delete takes the zero-width characters after one",
     kUtf8,
     {"🚀\u200b\u2060\ufeffx" + kHome + kDelete},
     "x",
     0},
    {"a zero-width character typed stays before the cursor",
     kUtf8,
     {"ab" + kLeft + "\u200d"},
     "a\u200db",
     4},
    {"zero-width characters at the start are a step of their own",
     kUtf8,
     {"\u200bab" + kHome + kRight + "x"},
     "\u200bxab",
     4},
    {"ctrl+u after rockets", kUtf8, {"🚀🚀END" + kLeft + kLeft + kLeft + "\x15"}, "END", 0},
    {"invalid bytes one character each", kUtf8, {"a\xff\x80" + kLeft + "\x7f"}, "a\x80", 1},
    {"broken sequence then ascii", kUtf8, {"\xe4\xb8x"}, "\xe4\xb8x", 3},
    {"overlong bytes one each", kUtf8, {"\xc0\xaf" + kLeft}, "\xc0\xaf", 1},
    {"cp949 double byte character",
     kCp949,
     {"a\xb0\xa1"
      "b" +
      kLeft + "\x7f"},
     "ab",
     1},
    {"cp949 lead byte then control", kCp949, {"\xb0\x01"}, "\xb0", 0},
    {"cp949 lone high bytes", kCp949, {"\x80\xff" + kLeft}, "\x80\xff", 1},
    // A byte typed at the start changes where every double-byte character after it begins, so
    // none of the boundaries found before it is taken again.
    {"cp949 a first byte typed before a letter makes a character with it",
     kCp949,
     {"J\xa0" + kLeft + "\xdb" + kHome + "\xa1" + kRight},
     "\xa1J\xdb\xa0",
     4},
    {"limit: 255 bytes fit", kUtf8, {k255}, k255, 255},
    {"limit: the 256th is refused", kUtf8, {k255 + "bc"}, k255, 255, 2},
    {"limit: a character that does not fit whole",
     kUtf8,
     {std::string(254, 'a') + "한x"},
     std::string(254, 'a') + "x",
     255,
     1},
    {"limit: refusal does not accept", kUtf8, {k255 + "b"}, k255, 255, 1, false},
    {"paste inserts text", kUtf8, {"a" + kPasteStart + "b/c.mz" + kPasteEnd + "d"}, "ab/c.mzd", 8},
    {"paste drops line breaks and controls",
     kUtf8,
     {kPasteStart + "a\r\nb\tc\x1b[Dd\x7f" + kPasteEnd},
     "abcd",
     4},
    {"paste stops at the limit with one bell",
     kUtf8,
     {std::string(250, 'a') + kPasteStart + std::string(20, 'b') + kPasteEnd},
     std::string(250, 'a') + "bbbbb",
     255,
     1},
    {"paste of utf8 text", kUtf8, {kPasteStart + "한€" + kPasteEnd}, "한€", 6},
    {"history up twice", kUtf8, {"typed" + kUp + kUp}, "first", 5},
    {"history up stops at the oldest", kUtf8, {kUp + kUp + kUp}, "first", 5},
    {"history keeps the line typed",
     kUtf8,
     {"typed" + kUp + kUp + kDown + kDown + "!"},
     "typed!",
     6},
    {"history down past the newest", kUtf8, {"typed" + kDown}, "typed", 5},
    {"history ctrl+p ctrl+n", kUtf8, {"x\x10\x10\x0e"}, "second", 6},
    {"history entry edited",
     kUtf8,
     {kUp + "\x7f"
            "X"},
     "seconX",
     6},
};

class LineEditStateTest : public ::testing::TestWithParam<EditCase> {};

// The four values are checked apart and without stopping, so one failure still shows what the
// others were.
TEST_P(LineEditStateTest, KeysGiveLineAndCursor) {
  const EditCase& c = GetParam();
  Outcome outcome = edit(c);
  EXPECT_EQ(outcome.line, c.line);
  EXPECT_EQ(outcome.cursor, c.cursor);
  EXPECT_EQ(outcome.bells, c.bells);
  EXPECT_EQ(outcome.accepted, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEditStateTest, ::testing::ValuesIn(kCases),
                         torvin::testing::ByCaseName());

// However long the line has grown, a pasted byte costs the same few steps of the walks that find
// where the cursor may stop, so a paste of a whole share code's line shows at once. Counted in
// steps, not timed: each byte walked to the line's start before, and a paste of 64 KB of letters
// took half a minute.
TEST(LineEditStateTest, APastedByteCostsTheSameStepsHoweverLongTheLineIs) {
  struct Case {
    const char* what;
    Rendition rendition;
    // For the hangul inside hangul, two characters of two bytes and one Left put the paste at
    // offset 2, with text on both sides.
    std::string typedFirst;  // the paste goes where these keys leave the cursor
    std::string pasted;      // again and again, up to the length below
  };
  const Case cases[] = {
      {"letters", kUtf8, "", "a"},
      {"letters before the end of a line", kUtf8, "x.mz" + kLeft + kLeft + kLeft, "a"},
      {"hangul", kUtf8, "", "한"},
      {"letters with a mark over each", kUtf8, "", "e\u0301"},
      {"rockets and joiners", kUtf8, "", "🚀\u200d"},
      {"code page 949 letters", kCp949, "", "a"},
      {"code page 949 hangul", kCp949, "", "\xc7\xd1"},
      {"code page 949 hangul inside hangul", kCp949, "\xc7\xd1\xc7\xd1" + kLeft, "\xb0\xa1"},
  };
  // Long enough that a walk back to the line's start for each byte would cost thousands of steps
  // and go far over the bound.
  constexpr std::size_t kPasteLength = 8 * 1024;
  // The bound holds for every text in the table, including those where a character is several
  // bytes or carries a mark.
  constexpr std::size_t kMostStepsForAByte = 12;
  for (const Case& c : cases) {
    // The higher limit is needed because the usual 255 bytes would refuse most of the paste.
    LineEditState state(c.rendition, {}, nullptr, kMaxCodeLineLength);
    KeyDecoder decoder;
    for (char b : c.typedFirst)
      decoder.feed(static_cast<unsigned char>(b));
    decoder.expire();
    while (decoder.hasLineKey())
      state.feed(decoder.nextLineKey());
    // Taken before the paste, to build the expected line from the text on each side of the cursor.
    const std::string lineBefore = state.line();
    const std::size_t at = state.cursor();

    std::string pasted;
    // Whole units are added, so the text may pass the length a little: "한" has 3 bytes, and 2731
    // of them make 8193. No character is cut at the end.
    while (pasted.size() < kPasteLength)
      pasted += c.pasted;
    // The largest cost of a single byte is kept, not the average, which could hide a rare walk
    // over the whole line.
    std::size_t mostSteps = 0;
    // The keys are fed straight to the state, without the decoder, so that each count belongs to
    // exactly one byte.
    state.feed({KeyKind::PasteStart, 0});
    for (char b : pasted) {
      const std::size_t before = state.stepsWalked();
      state.feed({KeyKind::Byte, static_cast<unsigned char>(b)});
      // The count only grows, so the cost of this byte is the difference from the reading just
      // before it.
      mostSteps = std::max(mostSteps, state.stepsWalked() - before);
    }
    state.feed({KeyKind::PasteEnd, 0});
    EXPECT_LE(mostSteps, kMostStepsForAByte) << c.what;
    // Cheap steps are worth nothing if the text suffers: every byte must be there, in order,
    // between the two halves of the earlier line.
    EXPECT_EQ(state.line(), lineBefore.substr(0, at) + pasted + lineBefore.substr(at)) << c.what;
    EXPECT_EQ(state.cursor(), at + pasted.size()) << c.what;
  }
}

// The empty list replaces the default history of two lines. Up and Down then have nowhere to go
// and must leave "ab" as typed.
TEST(LineEditStateTest, HistoryIsEmptyWithoutEarlierLines) {
  EditCase c{"", kUtf8, {"ab" + kUp + kDown}, "", 0};
  Outcome outcome = edit(c, {});
  EXPECT_EQ(outcome.line, "ab");
}

// Covers both answers of a completer: one match, which replaces the line, and none, which rings
// and changes nothing.
TEST(LineEditStateTest, TabAsksTheCompleterAndRingsWhenNothingMatches) {
  LineEditState state(kUtf8, {}, [](const std::string& line) {
    const std::string match = "maze.mz";
    // Matches while the line is a beginning of "maze.mz"; otherwise the empty Completions means
    // that nothing was found.
    return match.starts_with(line) ? Completions{{match}, ""} : Completions{};
  });
  for (char b : std::string("ma"))
    state.feed({KeyKind::Byte, b});
  // "ma" has one match, so the line becomes "maze.mz" with the cursor at its end, 7, and no bell
  // rings.
  EXPECT_EQ(state.feed({KeyKind::Byte, '\t'}), LineEditResult::Editing);
  EXPECT_EQ(state.line(), "maze.mz");
  EXPECT_EQ(state.cursor(), 7u);
  // "maze.mzx" is longer than the only match and so no longer a beginning of it; the next Tab must
  // ring and keep the "x".
  state.feed({KeyKind::Byte, 'x'});
  EXPECT_EQ(state.feed({KeyKind::Byte, '\t'}), LineEditResult::Bell);
  EXPECT_EQ(state.line(), "maze.mzx");
}

}  // namespace
}  // namespace torvin

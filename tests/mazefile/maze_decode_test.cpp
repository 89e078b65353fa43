// Tests of reading maze text: the lenient forms a reader accepts and the malformed ones it refuses.
#include <gtest/gtest.h>

#include <string>

#include "mazefile/maze_file.h"

namespace torvin {
namespace {

using namespace std::string_literals;

// Feeds hand-written maze texts to decodeMaze and checks either the 3 x 3 grid that comes back or
// the exact reason for the refusal. Two tables drive the two parameterised tests, and a last test
// reads a text for the largest maze. A text is four header numbers, two multipliers and then two
// sizes encoded modulo 277, followed by tokens that fill the grid row by row: a cell code with a
// run length, a letter for three alternating cells, or a character that is a cell by itself.
struct AcceptedCase {
  const char* name;
  // A std::string, unlike the name, because one case holds a NUL byte, at which a plain C string
  // would end.
  std::string text;
  std::string grid;  // the 3 x 3 grid it stands for
};

class AcceptedMazeText : public ::testing::TestWithParam<AcceptedCase> {};

// The header 100 200 23 46 means 3 x 3 because 3 * 100 = 300 leaves 23 modulo 277 and 3 * 200 =
// 600 leaves 46. In the body 12#n110111, 12 is two walls, # the start, n the cells 101, and 11, 01
// and 11 are one cell each: 2 + 1 + 3 + 1 + 1 + 1 = 9. Once the ninth cell is filled the rest is
// ignored, so even a byte above 127 may follow.
TEST_P(AcceptedMazeText, ReadsAsThreeByThree) {
  const Result<Maze> read = decodeMaze(GetParam().text);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, 3);
  EXPECT_EQ(read.value().columns, 3);
  // Built from iterators, the string keeps a NUL cell, and a mismatch prints as readable text.
  EXPECT_EQ(std::string(read.value().grid.begin(), read.value().grid.end()), GetParam().grid);
}

// 100 200 23 46 encodes 3 x 3.
INSTANTIATE_TEST_SUITE_P(
    LenientForms, AcceptedMazeText,
    ::testing::Values(
        AcceptedCase{"WorkedExample", "100 200 23 46\n12#n110111", "11#101101"},
        AcceptedCase{"CrLfAfterHeader", "100 200 23 46\r\n12#n110111", "11#101101"},
        AcceptedCase{"AnyWhiteSpaceInHeader", "  100\t200\n\n23 \v46 \f \r\n12#n110111",
                     "11#101101"},
        AcceptedCase{"PlusSignsAndLeadingZeros", "+100 +0200 023 46\n12#n110111", "11#101101"},
        AcceptedCase{"BodyStartsRightAfterHeader", "100 200 23 46#18", "#11111111"},
        AcceptedCase{"BodyOverSeveralLines", "100 200 23 46\n12#\nn\n11\n01\r\n11", "11#101101"},
        AcceptedCase{"TrailingCharactersIgnored", "100 200 23 46\n12#n110111\n\xff junk 1Z",
                     "11#101101"},
        AcceptedCase{"CountZeroAddsNoCells", "100 200 23 46\n1012#n00110111", "11#101101"},
        AcceptedCase{"AnyLowerCaseLetterButDIsWallOpenWall", "100 200 23 46\nxdz", "101010101"},
        AcceptedCase{"OtherCharactersAreCells", "100 200 23 46\nA .\t#~!?%", "A .\t#~!?%"},
        AcceptedCase{"ControlCharactersAreCells", "100 200 23 46\n\x01\x7f"s + "\0"s + "16",
                     "\x01\x7f"s + "\0"s + "111111"}),
    [](const ::testing::TestParamInfo<AcceptedCase>& tested) {
      // GoogleTest wants these names unique and made of letters, digits and underscores, so a new
      // case's name must keep to that.
      return std::string(tested.param.name);
    });

struct RefusedCase {
  const char* name;
  std::string text;
  // Compared whole, so rewording a reason in the reader means changing it here too.
  std::string reason;
};

class RefusedMazeText : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMazeText, GivesItsReason) {
  const Result<Maze> read = decodeMaze(GetParam().text);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.reason(), GetParam().reason);
  // A reason stays short however long the refused text is; two cases pass over two million
  // characters.
  EXPECT_LT(read.reason().size(), 55u);
}

// Expected wherever four numbers cannot be read, whether the text ends first or a letter or a lone
// sign stands in the way.
const std::string kIncomplete = "Not a maze file (incomplete header)";
// Covers a grid left short, as 12#n1101 fills 8 of 9 cells, and a final cell code without its run
// length, as in 12#n11011.
const std::string kEndsEarly = "Not a maze file (body ends too early)";

// Overruns are refused, not clipped: 12#n110112 has 8 cells when a run of 2 arrives, and 12#n11d
// has 7 when a group of 3 does. Run lengths go from 0 to 9 and then A to Z for 10 to 35, so a
// lower-case letter is no count. Line breaks may stand between tokens but not between a cell code
// and its count. A zero size is reported ahead of a missing body, as 100 200 23 0 shows.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RefusedMazeText,
    ::testing::Values(
        RefusedCase{"Empty", "", kIncomplete},
        RefusedCase{"OnlyWhiteSpace", " \r\n\t", kIncomplete},
        RefusedCase{"ThreeNumbers", "100 200 23\n", kIncomplete},
        RefusedCase{"LetterInHeader", "100 200 x 23 46\n12#n110111", kIncomplete},
        RefusedCase{"SignWithoutDigits", "100 200 + 23 46\n12#n110111", kIncomplete},
        RefusedCase{"NegativeNumber", "100 -200 23 46\n12#n110111",
                    "Not a maze file (negative number in header)"},
        RefusedCase{"HugeNumber", "100 99999999999999999999999 23 46\n",
                    "Not a maze file (number too large in header)"},
        RefusedCase{"ZeroMultiplier", "0 200 23 46\n12#n110111",
                    "Not a maze file (bad multiplier in header)"},
        RefusedCase{"MultiplierOfTheModulus", "100 277 23 46\n12#n110111",
                    "Not a maze file (bad multiplier in header)"},
        RefusedCase{"EncodedSizeTooLarge", "100 200 23 277\n12#n110111",
                    "Not a maze file (bad size in header)"},
        RefusedCase{"NoRows", "100 200 0 46\n12#n110111", "Not a maze file (no cells)"},
        RefusedCase{"NoColumns", "100 200 23 0", "Not a maze file (no cells)"},
        RefusedCase{"NoBody", "100 200 23 46", kEndsEarly},
        RefusedCase{"NoBodyAfterLineBreak", "100 200 23 46\r\n", kEndsEarly},
        RefusedCase{"BodyShort", "100 200 23 46\n12#n1101", kEndsEarly},
        RefusedCase{"CountMissingAtTheEnd", "100 200 23 46\n12#n11011", kEndsEarly},
        RefusedCase{"RunPastTheGrid", "100 200 23 46\n12#n110112",
                    "Not a maze file (run goes past the grid)"},
        RefusedCase{"LongRunPastTheGrid", "100 200 23 46\n1Z",
                    "Not a maze file (run goes past the grid)"},
        RefusedCase{"GroupPastTheGrid", "100 200 23 46\n12#n11d",
                    "Not a maze file (group goes past the grid)"},
        RefusedCase{"LowerCaseCount", "100 200 23 46\n1a#n110111",
                    "Not a maze file (bad run length)"},
        RefusedCase{"LineBreakAsCount", "100 200 23 46\n1\n2#n110111",
                    "Not a maze file (bad run length)"},
        RefusedCase{"PunctuationCount", "100 200 23 46\n1[#n110111",
                    "Not a maze file (bad run length)"},
        RefusedCase{"ByteAbove127", "100 200 23 46\n12\xc3\xa9n110111",
                    "Not a maze file (non-ASCII character)"},
        RefusedCase{"EndlessWhiteSpaceInHeader", std::string(1 << 21, ' '),
                    "Not a maze file (too long)"},
        RefusedCase{"EndlessLineBreaksInBody", "100 200 23 46\n" + std::string(1 << 21, '\n'),
                    "Not a maze file (too long)"}),
    [](const ::testing::TestParamInfo<RefusedCase>& tested) {
      return std::string(tested.param.name);
    });

// Keeps the reader's length limit from being set too low: 76176 cells of four bytes and a 13-byte
// header make 304717 bytes, which must pass, while the 2097152 blanks above must not.
TEST(MazeDecoding, LargestMazeWithLineBreakAfterEveryCharacterIsRead) {
  // 276 x 276 walls as single-cell runs ("11"), each followed by CR LF.
  std::string text = "1 1 276 276\r\n";
  for (int cell = 0; cell < kMaxMazeSide * kMaxMazeSide; ++cell)
    text += "11\r\n";
  const Result<Maze> read = decodeMaze(text);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().grid, std::vector<char>(kMaxMazeSide * kMaxMazeSide, kWallCell));
}

}  // namespace
}  // namespace torvin

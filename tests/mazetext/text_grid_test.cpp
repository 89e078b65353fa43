// Tests of the text grid: how a maze is written, the line ends and lengths it is read with,
// round trips of maze files, and the first fault of a bad grid named by line and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mazefile/maze_file.h"
#include "mazegen/maze_generator.h"
#include "mazetext/text_grid.h"
#include "support/maze_rows.h"
#include "support/saved_maze.h"

namespace torvin {
namespace {

using namespace std::string_literals;
using testing::mazeFromRows;
using testing::savedMazeFile;

// 5 x 5: the start on the left of row 2, the exit on the right of row 4.
const std::string kSmallGrid =
    "#####\n"
    "S   #\n"
    "# # #\n"
    "#   E\n"
    "#####\n";

TEST(TextGrid, WritesWallsOpenCellsStartAndExit) {
  // The exit is the open border cell that the border scan finds last, the top one here; the
  // other stays a space. A code other than wall or open is written open, as the maze writer
  // stores it.
  const Maze maze = mazeFromRows({"11011", "#0001", "1A101", "10000", "11111"});
  // The "#" at the left of row 2 is a maze code here, not the wall sign of the text, and comes out
  // as S. The right end of row 4 and the top of column 3 are both open border cells, but the side
  // columns are scanned first, so only the top one becomes E.
  const Result<std::string> text = encodeTextGrid(maze);
  ASSERT_TRUE(text.ok()) << text.reason();
  EXPECT_EQ(text.value(),
            "##E##\n"
            "S   #\n"
            "# # #\n"
            "#    \n"
            "#####\n");
  // Two rows of two cells are below the smallest side of 3, so the encoder refuses them rather
  // than write a grid the decoder would turn down.
  EXPECT_EQ(encodeTextGrid(mazeFromRows({"1#", "01"})).reason(),
            "A text grid holds 3 to 276 rows and columns");
}

TEST(TextGrid, ReadsLineEndsAsEditorsLeaveThem) {
  const Maze expected = mazeFromRows({"11111", "s0001", "10101", "1000e", "11111"});
  for (const std::string& text :
       {kSmallGrid, "#####\r\nS   #\r\n# # #\r\n#   E\r\n#####\r\n"s,
        "#####\nS   #\n# # #\n#   E\n#####"s, kSmallGrid + "\n\r\n\n",
        // CR alone, as old editors end lines, and a UTF-8 byte-order mark, as some save text.
        "#####\rS   #\r# # #\r#   E\r#####\r"s, "\xEF\xBB\xBF" + kSmallGrid,
        "\xEF\xBB\xBF#####\r\nS   #\r\n# # #\r\n#   E\r\n#####"s}) {
    const Result<Maze> read = decodeTextGrid(text);
    ASSERT_TRUE(read.ok()) << text << read.reason();
    EXPECT_EQ(read.value().rows, 5);
    EXPECT_EQ(read.value().columns, 5);
    EXPECT_EQ(read.value().grid, expected.grid) << text;
  }
}

// A missing start or exit is no fault of the grid, so an unfinished maze can still be read. The
// text also has the smallest size allowed, 3 x 3.
TEST(TextGrid, ReadsAGridWithoutStartOrExit) {
  const Result<Maze> read = decodeTextGrid("###\n# #\n###\n");
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().grid, mazeFromRows({"111", "101", "111"}).grid);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct FileCase {
  std::string name;
  std::string file;  // as the editor saves it, with the multipliers 100 and 200
};

// Covers both ends of the size range, 3 and kMaxMazeSide (276), and each built-in level. The fixed
// arguments of the random and generated mazes keep the cases the same from run to run.
std::vector<FileCase> roundTripFiles() {
  std::vector<std::pair<std::string, Maze>> mazes{
      {"ThreeByThree", mazeFromRows({"11#", "101", "101"})},
      {"ThirtyOneByThirtyOneRandom", testing::randomMaze(31, 31, 7)},
      {"LargestRandom", testing::randomMaze(kMaxMazeSide, kMaxMazeSide, 276)},
  };
  for (int level = kFirstLevel; level <= kLastLevel; ++level)
    mazes.emplace_back("Level" + std::to_string(level), generateMaze(level, 42));
  std::vector<FileCase> files;
  // The multipliers must be the ones the round-trip test passes to encodeMaze, or the files would
  // differ even where the grids agree.
  for (const auto& [name, maze] : mazes)
    files.push_back({name, savedMazeFile(maze, 100, 200)});
  return files;
}

// The maze as the game reads it back from the file it is saved in.
Maze saved(const Maze& maze) {
  const Result<Maze> read = decodeMaze(encodeMaze(maze.rows, maze.columns, maze.grid, 100, 200));
  EXPECT_TRUE(read.ok()) << read.reason();
  return read.ok() ? read.value() : Maze{};
}

TEST(TextGrid, ReadsAndWritesTheWallAndOpenCharactersChosen) {
  const Maze expected = mazeFromRows({"11111", "s0001", "10101", "1000e", "11111"});
  const struct {
    char wall;
    char open;
    std::string text;
  } styles[] = {
      {'X', '.', "XXXXX\nS...X\nX.X.X\nX...E\nXXXXX\n"},
      {'1', '0', "11111\nS0001\n10101\n1000E\n11111\n"},
      {' ', '#', "     \nS### \n # # \n ###E\n     \n"},
  };
  for (const auto& style : styles) {
    SCOPED_TRACE(style.text);
    const TextGridOptions options{style.wall, style.open};
    const Result<Maze> read = decodeTextGrid(style.text, options);
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value().grid, expected.grid);
    EXPECT_EQ(encodeTextGrid(saved(read.value()), options).value(), style.text);
  }
  // The characters not chosen are no cells, and a fault names those that are.
  EXPECT_EQ(decodeTextGrid(kSmallGrid, TextGridOptions{'X', '.'}).reason(),
            R"(line 1, column 1: "#" is not a maze cell ("X", ".", "S" or "E"))");
  EXPECT_EQ(decodeTextGrid("11111\nS0001\n101\n", TextGridOptions{'1', '0'}).reason(),
            "line 3, column 4: the row ends after 3 columns, not 5");
}

// Other generators mark no start or exit, only two gaps in the border: the first in reading
// order becomes the start, the other the exit, and a mark the grid has is kept.
TEST(TextGrid, TakesTheStartAndExitFromTwoBorderGaps) {
  const struct {
    std::string name;
    std::string text;
    std::vector<std::string> cells;  // or the fault
    std::string fault;
  } cases[] = {
      {"TopAndBottom",
       "# ###\n#   #\n### #\n#   #\n### #\n",
       {"1s111", "10001", "11101", "10001", "111e1"},
       ""},
      {"LeftAndRight",
       "#####\n    #\n# # #\n#    \n#####\n",
       {"11111", "s0001", "10101", "1000e", "11111"},
       ""},
      {"StartMarked",
       "#####\n#   S\n# # #\n    #\n#####\n",
       {"11111", "1000s", "10101", "e0001", "11111"},
       ""},
      // The gap comes after the "E" in reading order, and is the start all the same.
      {"ExitMarked",
       "#E###\n#   #\n# # #\n#   #\n### #\n",
       {"1e111", "10001", "10101", "10001", "111s1"},
       ""},
      {"BothMarked", kSmallGrid, {"11111", "s0001", "10101", "1000e", "11111"}, ""},
      {"ThreeGaps",
       "# ###\n    #\n# # #\n#   #\n### #\n",
       {},
       "line 5, column 4: a third open border cell; the start and the exit are taken from "
       "exactly two"},
      {"OneGap",
       "#####\n#   #\n# # #\n#   #\n### #\n",
       {},
       "line 1: the border has 1 open cell, and the start and the exit are taken from two"},
      {"StartAndNoGap",
       "#####\nS   #\n# # #\n#   #\n#####\n",
       {},
       "line 1: the border has 1 open cell, and the start and the exit are taken from two"},
      {"NoGap",
       "###\n# #\n###\n",
       {},
       "line 1: the border has 0 open cells, and the start and the exit are taken from two"},
  };
  for (const auto& grid : cases) {
    SCOPED_TRACE(grid.name);
    TextGridOptions options;
    options.endsFromBorderGaps = true;
    const Result<Maze> read = decodeTextGrid(grid.text, options);
    if (!grid.fault.empty()) {
      EXPECT_EQ(read.reason(), grid.fault);
      continue;
    }
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value().grid, mazeFromRows(grid.cells).grid);
    // The game finds the same start and exit in the saved file.
    std::string marked;
    for (const std::string& row : grid.cells) {
      for (const char cell : row)
        marked += cell == kWallCell      ? '#'
                  : cell == kEditorStart ? 'S'
                  : cell == kEditorExit  ? 'E'
                                         : ' ';
      marked += '\n';
    }
    EXPECT_EQ(encodeTextGrid(saved(read.value())).value(), marked);
  }
}

class TextGridRoundTrip : public ::testing::TestWithParam<FileCase> {};

// The path is file, maze, text, maze, file. A text grid holds cells only, so the multipliers are
// given again at the end, and comparing whole files then shows that size and cells came through
// unchanged.
TEST_P(TextGridRoundTrip, GivesBackTheFileAsSaved) {
  const Result<Maze> maze = decodeMaze(GetParam().file);
  // ASSERT rather than EXPECT, so that the test stops before value() is taken from a failed
  // result.
  ASSERT_TRUE(maze.ok()) << maze.reason();
  const Result<std::string> text = encodeTextGrid(maze.value());
  ASSERT_TRUE(text.ok()) << text.reason();
  const Result<Maze> read = decodeTextGrid(text.value());
  ASSERT_TRUE(read.ok()) << read.reason();
  const Maze& back = read.value();
  EXPECT_EQ(encodeMaze(back.rows, back.columns, back.grid, 100, 200), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Files, TextGridRoundTrip, ::testing::ValuesIn(roundTripFiles()),
                         [](const ::testing::TestParamInfo<FileCase>& tested) {
                           return tested.param.name;
                         });

// The reason is the whole message, not a part of it.
struct RefusedCase {
  std::string name;
  std::string text;
  std::string reason;
};

// Each line gets its own "\n", so a count of 277 with "###" makes 277 rows of 4 bytes.
std::string lines(int count, const std::string& line) {
  std::string text;
  for (int made = 0; made < count; ++made)
    text += line + "\n";
  return text;
}

// The tail shared by the reasons for a bad character. Before it stands the character in quotes
// when it is printable, such as "x", or else its value, such as byte 0x09 for a tab.
const std::string kNotACell = " is not a maze cell (\"#\", a space, \"S\" or \"E\")";

std::vector<RefusedCase> refusedGrids() {
  const std::string tenMegabytes(std::size_t{10} << 20, '#');
  return {
      {"Empty", "", "line 1: no maze grid in the text"},
      {"OnlyLineEnds", "\n\r\n\n", "line 1: no maze grid in the text"},
      {"LetterInARow", "#####\nS   #\n# x #\n#   E\n#####\n",
       "line 3, column 3: \"x\"" + kNotACell},
      {"LowerCaseStart", "#####\ns   #\n", "line 2, column 1: \"s\"" + kNotACell},
      {"Tab", "#####\nS\t  #\n", "line 2, column 2: byte 0x09" + kNotACell},
      {"InvalidUtf8", "#####\n#\xe2\x96  #\n", "line 2, column 2: byte 0xE2" + kNotACell},
      // Only at the start is it a byte-order mark.
      {"ByteOrderMarkInARow", "#####\n\xEF\xBB\xBF#\n", "line 2, column 1: byte 0xEF" + kNotACell},
      {"NulByte", "###\n#\0#\n###\n"s, "line 2, column 2: byte 0x00" + kNotACell},
      {"EscapeSequence", "###\n\x1b[2J\n", "line 2, column 1: byte 0x1B" + kNotACell},
      {"TrailingSpacesStripped", "#####\nS   #\n# #\n#   E\n#####\n",
       "line 3, column 4: the row ends after 3 columns, not 5 (trailing spaces removed?)"},
      {"EmptyLineInside", "#####\nS   #\n\n#   E\n#####\n",
       "line 3, column 1: the row ends after 0 columns, not 5 (trailing spaces removed?)"},
      {"LongerRow", "#####\nS   ##\n",
       "line 2, column 6: the row is longer than the first row's 5"},
      {"TooWide", std::string(kMaxMazeSide + 1, '#') + "\n",
       "line 1, column 277: more than 276 columns"},
      {"TenMegabyteLine", tenMegabytes, "line 1, column 277: more than 276 columns"},
      {"TooNarrow", "##\n##\n##\n",
       "line 1, column 3: the row ends after 2 columns, and a maze has at least 3"},
      {"OneColumn", "#\n#\n#\n",
       "line 1, column 2: the row ends after 1 column, and a maze has at least 3"},
      {"TooManyRows", lines(kMaxMazeSide + 1, "###"), "line 277: more than 276 rows"},
      {"TenMegabytesOfFullRows", lines((10 << 20) / 4, "###"), "line 277: more than 276 rows"},
      {"TooFewRows", "###\n###\n", "line 3: the grid ends after 2 rows, and a maze has at least 3"},
      {"OneRow", "S#E\n", "line 2: the grid ends after 1 row, and a maze has at least 3"},
      {"StartInside", "#####\n#   #\n# S #\n#   E\n#####\n",
       "line 3, column 3: the start (S) is not on the border"},
      {"ExitInside", "#####\nS   #\n# E #\n#   #\n#####\n",
       "line 3, column 3: the exit (E) is not on the border"},
      {"SecondStart", "#####\nS   #\n# # #\n#   E\n##S##\n",
       "line 5, column 3: a second start (S); the first is at line 2, column 1"},
      {"SecondExit", "##E##\nS   #\n# # #\n#   E\n#####\n",
       "line 4, column 5: a second exit (E); the first is at line 1, column 3"},
      {"Doubled", kSmallGrid + kSmallGrid,
       "line 7, column 1: a second start (S); the first is at line 2, column 1"},
      // The left and right columns are scanned before the top and bottom rows.
      {"OpenBorderCellAfterTheExit", "#####\nS   #\n# # #\nE    \n#####\n",
       "line 4, column 5: the game would take this open border cell as the exit, not the E at "
       "line 4, column 1"},
      {"OpenTopCellAfterTheExit", "## ##\nS   #\n# # #\n#   E\n#####\n",
       "line 1, column 3: the game would take this open border cell as the exit, not the E at "
       "line 4, column 5"},
  };
}

class RefusedTextGrid : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTextGrid, NamesTheFirstFault) {
  const Result<Maze> read = decodeTextGrid(GetParam().text);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Hostile, RefusedTextGrid, ::testing::ValuesIn(refusedGrids()),
                         [](const ::testing::TestParamInfo<RefusedCase>& tested) {
                           return tested.param.name;
                         });

}  // namespace
}  // namespace torvin

// Tests of torvin-maze's commands as its command line runs them: round trips through codes, text
// grids and the generator, what info and svg tell, and refused input that leaves no file behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "maze/border.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "mazegen/maze_generator.h"
#include "mazetext/text_grid.h"
#include "mazetool/maze_facts.h"
#include "mazetool/maze_svg.h"
#include "mazetool/maze_tool.h"
#include "support/pasted_codes.h"
#include "support/saved_maze.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

using testing::fileText;
using testing::TemporaryFolder;
using testing::utf8;
using testing::writeFile;

// The status starts at -1, which no test expects; the tests look for 0 for success, 1 for refused
// input and 2 for a wrong command line.
struct ToolRun {
  int status = -1;
  std::string output;
  std::string errors;
};

// Runs one command line with `input` as standard input.
ToolRun runTool(std::vector<std::string> arguments, const std::string& input = "",
                bool outputIsTerminal = false) {
  // Declared before the streams because their functions hold a reference to it and fill it while
  // the tool runs.
  ToolRun run;
  // The reader hands over up to one byte more than the limit, so the tool can tell input that just
  // fits from input that is too large without being given all of it.
  const ToolStreams streams{
      [&](std::size_t limit) { return Result<std::string>(input.substr(0, limit + 1)); },
      [&](std::string_view bytes) {
        // Appends, so output written in several pieces is joined in order, with any zero bytes
        // kept. The error stream also appends just what it is given, so line ends in the errors
        // are the tool's own.
        run.output += bytes;
        return Result<>();
      },
      [&](std::string_view line) { run.errors += line; },
      outputIsTerminal,
  };
  run.status = runMazeTool(arguments, streams);
  return run;
}

// An error is one line on standard error, naming the program, with nothing on standard output.
void expectOneErrorLine(const ToolRun& run, int status, const std::string& part) {
  EXPECT_EQ(run.status, status);
  // The output may be a whole maze file, so a failure prints no more than its first 200 bytes.
  EXPECT_TRUE(run.output.empty()) << run.output.substr(0, 200);
  EXPECT_TRUE(run.errors.starts_with("torvin-maze: ")) << run.errors;
  // The first line end must also be the last character, which rules out both a second line and an
  // unfinished one. With no errors at all the two sides would be equal, as both wrap to npos, so
  // the prefix check above is needed too.
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
  EXPECT_NE(run.errors.find(part), std::string::npos) << run.errors;
}

// The maze file of a text grid, with fixed multipliers so that files can be compared.
std::string fileOfGrid(const std::string& grid) {
  // EXPECT rather than ASSERT, because ASSERT can be used only in functions that return void.
  const Result<Maze> maze = decodeTextGrid(grid);
  EXPECT_TRUE(maze.ok()) << maze.reason();
  return encodeMaze(maze.value().rows, maze.value().columns, maze.value().grid, 101, 202);
}

// A way of seven steps with one dead end beside it, at the right of the second row.
const std::string kSmallGrid =
    "##S##\n"
    "#   #\n"
    "# ###\n"
    "#   #\n"
    "###E#\n";

// GoogleTest builds a new fixture for each test, so each has its own folder and names such as
// small.mz can be used again without meeting another test's files.
class MazeToolTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return utf8(folder_.path() / name); }
  // Returns the full path, so that a file can be made right inside a command's argument list.
  std::string put(const std::string& name, const std::string& bytes) const {
    writeFile(folder_.path() / name, bytes);
    return path(name);
  }
  bool exists(const std::string& name) const {
    return std::filesystem::exists(folder_.path() / name);
  }

 private:
  TemporaryFolder folder_{"torvin-maze"};
};

struct RoundTripCase {
  std::string name;
  std::string file;
};

// Random mazes of several shapes, up to the largest and the narrowest, beside the small grid. The
// levels come from the tool itself with seed 42, so the output of generate is tested as input of
// the other commands.
std::vector<RoundTripCase> roundTripFiles() {
  std::vector<RoundTripCase> files{
      {"SmallGrid", fileOfGrid(kSmallGrid)},
      {"Random31", testing::savedMazeFile(testing::randomMaze(31, 31, 5))},
      {"LargestRandom", testing::savedMazeFile(testing::randomMaze(kMaxMazeSide, kMaxMazeSide, 9))},
      {"Tall", testing::savedMazeFile(testing::randomMaze(kMaxMazeSide, kMinMazeSide, 3))},
  };
  // Every built-in level, as `generate` writes it.
  for (int level = kFirstLevel; level <= kLastLevel; ++level)
    files.push_back({"Level" + std::to_string(level),
                     runTool({"generate", std::to_string(level), "42"}).output});
  return files;
}

TEST_F(MazeToolTest, FilesComeBackThroughCodesAndTextGrids) {
  // One test goes through all the files, and the trace names the one that failed.
  for (const RoundTripCase& file : roundTripFiles()) {
    SCOPED_TRACE(file.name);
    const std::string original = put(file.name + ".mz", file.file);

    // Maze file -> code -> maze file: the same bytes.
    const ToolRun code = runTool({"code", original});
    ASSERT_EQ(code.status, 0) << code.errors;
    // The code goes to decode below with this line end still on it, as a user's paste may have it,
    // so decode has to accept it.
    ASSERT_EQ(code.output.back(), '\n');
    ASSERT_EQ(runTool({"decode", code.output, "-o", path(file.name + "-code.mz")}).status, 0);
    // A code carries the whole maze file, multipliers included, so here the bytes can be compared.
    EXPECT_EQ(fileText(path(file.name + "-code.mz")), file.file);

    // Maze file -> text -> maze file -> text: the same grid, and the same facts.
    const ToolRun text = runTool({"to-text", original});
    ASSERT_EQ(text.status, 0) << text.errors;
    // "-" stands for standard input, and without -o the maze file goes to standard output, where
    // runTool collects it.
    const ToolRun back = runTool({"from-text", "-"}, text.output);
    ASSERT_EQ(back.status, 0) << back.errors;
    const std::string copy = put(file.name + "-text.mz", back.output);
    // The text holds no multipliers, so the copy is compared by its grid and its facts, not byte
    // for byte with the original.
    EXPECT_EQ(runTool({"to-text", copy}).output, text.output);
    EXPECT_EQ(runTool({"info", copy}).output, runTool({"info", original}).output);
  }
}

// Grids of other generators: no start or exit marked, only two gaps in the border, other
// characters for walls and open cells. A grid the game could not play is written, with a
// warning; --border-gaps marks the gaps as the start and the exit.
TEST_F(MazeToolTest, FromTextTakesTheGridsOfOtherTools) {
  const std::string gaps = "# ###\n#   #\n### #\n#   #\n### #\n";
  const std::string marked = "#S###\n#   #\n### #\n#   #\n###E#\n";
  const struct {
    std::string name;
    std::vector<std::string> arguments;
    std::string grid;
    std::string warning;  // after "torvin-maze: warning: standard input: the grid has "
    std::string text;     // what to-text gives back of the file made
  } cases[] = {
      // The game takes the last open border cell of its scan as the exit, and has no start.
      {"Unmarked",
       {},
       gaps,
       "no start (S) and no exit (E): the game cannot play it",
       "# ###\n#   #\n### #\n#   #\n###E#\n"},
      {"NoStart",
       {},
       "# ###\n#   #\n### #\n#   #\n###E#\n",
       "no start (S)",
       "# ###\n#   #\n### #\n#   #\n###E#\n"},
      {"NoExit", {}, "#S###\n#   #\n### #\n#   #\n### #\n", "no exit (E)", marked},
      {"Marked", {}, marked, "", marked},
      {"BorderGaps", {"--border-gaps"}, gaps, "", marked},
      {"OtherCharacters",
       {"--border-gaps", "--wall=1", "--open", "0"},
       "10111\n10001\n11101\n10001\n11101\n",
       "",
       marked},
  };
  for (const auto& grid : cases) {
    SCOPED_TRACE(grid.name);
    std::vector<std::string> arguments{"from-text", "-"};
    arguments.insert(arguments.end(), grid.arguments.begin(), grid.arguments.end());
    const ToolRun made = runTool(arguments, grid.grid);
    EXPECT_EQ(made.status, 0) << made.errors;
    if (grid.warning.empty()) {
      EXPECT_EQ(made.errors, "");
    } else {
      EXPECT_TRUE(made.errors.starts_with("torvin-maze: warning: standard input: the grid has " +
                                          grid.warning))
          << made.errors;
      EXPECT_EQ(made.errors.find('\n'), made.errors.size() - 1) << made.errors;
    }
    EXPECT_EQ(runTool({"to-text", "-"}, made.output).output, grid.text);
  }
  EXPECT_EQ(runTool({"to-text", "-", "--wall", "X", "--open=."}, fileOfGrid(marked)).output,
            "XSXXX\nX...X\nXXX.X\nX...X\nXXXEX\n");

  // Not exactly two gaps: refused with the reason, and no file made.
  expectOneErrorLine(runTool({"from-text", "-", "--border-gaps", "-o", path("three.mz")},
                             "# # #\n#   #\n### #\n#   #\n### #\n"),
                     1, "standard input: line 5, column 4: a third open border cell");
  EXPECT_FALSE(exists("three.mz"));
}

// The code as people paste it, given on the command line or on standard input, as the game's
// prompt takes it; a bad character's position counts in what was given.
TEST_F(MazeToolTest, DecodeTakesTheCodeOutOfWhatPeoplePaste) {
  const std::string file = fileOfGrid(kSmallGrid);
  std::string code = runTool({"code", "-"}, file).output;
  code.pop_back();
  for (const testing::PastedCode& pasted : testing::pastedForms(code)) {
    SCOPED_TRACE(pasted.what);
    const ToolRun given = runTool({"decode", pasted.text});
    EXPECT_EQ(given.status, 0) << given.errors;
    EXPECT_EQ(given.output, file);
    EXPECT_EQ(runTool({"decode", "-"}, pasted.text + "\n").output, file);
  }
  const std::string sentence = "Try it:\n" + std::string(testing::kPastedLink) + code.substr(0, 9) +
                               "~" + code.substr(9) + "\n";
  const std::string place =
      "(\"~\" at position " + std::to_string(8 + std::strlen(testing::kPastedLink) + 10) + ")";
  expectOneErrorLine(runTool({"decode", "-"}, sentence), 1,
                     "standard input: Bad character in maze code " + place);
  expectOneErrorLine(runTool({"decode", sentence}), 1, "Bad character in maze code " + place);
}

TEST_F(MazeToolTest, GenerateWritesAPlayableLevelThatItsSeedRepeats) {
  // Zero lets the first level pass the growth check; after that each level must have more rows
  // than the one before.
  int previousRows = 0;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    const std::string name = "level" + std::to_string(level) + ".mz";
    ASSERT_EQ(runTool({"generate", std::to_string(level), "7", "-o", path(name)}).status, 0);
    const Result<Maze> maze = readMazeFile(path(name));
    ASSERT_TRUE(maze.ok()) << maze.reason();
    // An ok result means that no reason against playing was found, so ok is the playable case.
    EXPECT_TRUE(unplayableReason(maze.value()).ok());
    EXPECT_EQ(maze.value().grid, generateMaze(level, 7).grid);
    EXPECT_GT(maze.value().rows, previousRows);
    previousRows = maze.value().rows;
    // The same seed must repeat the whole file, not just the grid, and standard output must get
    // the same bytes as a file named with -o.
    EXPECT_EQ(runTool({"generate", std::to_string(level), "7"}).output, fileText(path(name)));
  }
  // Without a seed each run makes another maze.
  EXPECT_NE(runTool({"generate", "5"}).output, runTool({"generate", "5"}).output);
}

TEST_F(MazeToolTest, InfoTellsTheWayAndTheDeadEnds) {
  // Dead ends leave out the start and exit, though each has one open neighbour here. In WalledOff
  // they are both ends of row 2 and the left end of row 4; the right end of row 4 also opens to
  // the exit, so it has two neighbours.
  const struct {
    std::string name;
    std::string file;
    std::string facts;
  } cases[] = {
      {"Reachable", fileOfGrid(kSmallGrid),
       "size: 5 rows x 5 columns\nstart: row 1, column 3\nexit: row 5, column 4\n"
       "exit reachable: yes\nshortest way: 7 steps\ndead ends: 1\n"},
      {"WalledOff", fileOfGrid("##S##\n#   #\n#####\n#   #\n###E#\n"),
       "size: 5 rows x 5 columns\nstart: row 1, column 3\nexit: row 5, column 4\n"
       "exit reachable: no\nshortest way: none\ndead ends: 3\n"},
      // A 3 x 3 maze with its exit but no start.
      {"NoStart", encodeMaze(3, 3, {'1', '1', '1', '1', '0', 'e', '1', '1', '1'}, 101, 202),
       "size: 3 rows x 3 columns\nstart: none\nexit: row 2, column 3\n"
       "exit reachable: no\nshortest way: none\ndead ends: 1\n"},
  };
  for (const auto& maze : cases) {
    SCOPED_TRACE(maze.name);
    const ToolRun fromFile = runTool({"info", put(maze.name + ".mz", maze.file)});
    // A maze with no way through, or with no start, is still described with status 0: info reports
    // these as facts, not as errors.
    EXPECT_EQ(fromFile.status, 0) << fromFile.errors;
    EXPECT_EQ(fromFile.output, maze.facts);
    // The facts do not name their source, so a file and standard input must give identical text.
    EXPECT_EQ(runTool({"info", "-"}, maze.file).output, maze.facts);
  }
}

// For scripts: info and check over several mazes, each told or checked even where another
// cannot be read, and info's facts as one JSON object a maze.
TEST_F(MazeToolTest, InfoAndCheckTakeSeveralMazes) {
  const std::string good = put("good.mz", fileOfGrid(kSmallGrid));
  const std::string walled = put("walled.mz", fileOfGrid("##S##\n#   #\n#####\n#   #\n###E#\n"));
  const std::string noStart =
      put("nostart.mz", encodeMaze(3, 3, {'1', '1', '1', '1', '0', 'e', '1', '1', '1'}, 101, 202));
  const std::string missing = path("missing.mz");

  const ToolRun two = runTool({"info", good, noStart});
  EXPECT_EQ(two.status, 0) << two.errors;
  EXPECT_EQ(two.output, "file: " + good +
                            "\nsize: 5 rows x 5 columns\nstart: row 1, column 3\n"
                            "exit: row 5, column 4\nexit reachable: yes\nshortest way: 7 steps\n"
                            "dead ends: 1\n\nfile: " +
                            noStart +
                            "\nsize: 3 rows x 3 columns\nstart: none\nexit: row 2, column 3\n"
                            "exit reachable: no\nshortest way: none\ndead ends: 1\n");

  std::string noStartInJson;  // a Windows path's backslashes escaped
  for (const char character : noStart)
    noStartInJson += character == '\\' ? std::string("\\\\") : std::string(1, character);
  const ToolRun json = runTool({"info", "--json", "-", missing, noStart}, fileText(good));
  EXPECT_EQ(json.status, 1);
  EXPECT_EQ(json.output,
            R"({"file":"-","rows":5,"columns":5,"start":{"row":1,"column":3},)"
            R"("exit":{"row":5,"column":4},"exit_reachable":true,"shortest_way":7,"dead_ends":1})"
            "\n"
            R"({"file":")" +
                noStartInJson +
                R"(","rows":3,"columns":3,"start":null,"exit":{"row":2,"column":3},)"
                R"("exit_reachable":false,"shortest_way":null,"dead_ends":1})"
                "\n");
  EXPECT_EQ(json.errors, "torvin-maze: " + missing + ": File not found\n");

  const ToolRun passed = runTool({"check", good, "-"}, fileText(good));
  EXPECT_EQ(passed.status, 0);
  EXPECT_EQ(passed.output + passed.errors, "");
  const ToolRun failed = runTool({"check", walled, good, noStart, missing});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.output, "");
  EXPECT_EQ(failed.errors, "torvin-maze: " + walled +
                               ": No way leads from the start to the exit\n"
                               "torvin-maze: " +
                               noStart + ": The maze has no start\ntorvin-maze: " + missing +
                               ": File not found\n");
  // No file is made when every maze is refused.
  expectOneErrorLine(runTool({"info", missing, "-o", path("facts.txt")}), 1, "File not found");
  EXPECT_FALSE(exists("facts.txt"));
}

// Quotes, backslashes and controls escaped, a broken byte replaced, whole characters kept.
TEST(MazeFacts, NameTheirFileAsAJsonString) {
  const std::string json =
      factsAsJson(MazeFacts{3, 3, {}, {}, {}, 0}, "a\"b\\c\n\x1b\xc2\x9b\xff\xc3\xa9");
  EXPECT_TRUE(json.starts_with(R"({"file":"a\"b\\c\u000a\u001b\u009b\ufffd)"
                               "\xc3\xa9"
                               R"(",)"))
      << json;
}

// The picture's size in millimetres, from its width="..mm" or height="..mm".
double pictureSide(const std::string& svg, const std::string& attribute) {
  // Skips the name, the equals sign and the quote: 5 + 2 = 7 characters for width. The first match
  // is taken, so the picture's own size must come before any attribute that ends in the same word,
  // such as stroke-width.
  const std::size_t start = svg.find(attribute + "=\"") + attribute.size() + 2;
  // std::stod rather than std::from_chars, which libc++ 14 has for integers only.
  return std::stod(svg.substr(start, 16));
}

TEST_F(MazeToolTest, SvgFitsA4AndLetterInEveryShape) {
  // The smallest and largest squares, one of middle size, and the two thinnest strips: the tall
  // one is held by the height limit, the wide one by the width limit.
  const struct {
    int rows;
    int columns;
  } shapes[] = {{3, 3}, {31, 31}, {kMaxMazeSide, kMaxMazeSide}, {kMaxMazeSide, 3}, {3, 276}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.rows) + " x " + std::to_string(shape.columns));
    const std::string file =
        testing::savedMazeFile(testing::randomMaze(shape.rows, shape.columns, 1));
    const ToolRun svg = runTool({"svg", "-"}, file);
    ASSERT_EQ(svg.status, 0) << svg.errors;
    // With square cells, width / columns equals height / rows. The last check is this multiplied
    // out, and its tolerance lets a cell's two sides differ by 0.01 mm.
    const double width = pictureSide(svg.output, "width");
    const double height = pictureSide(svg.output, "height");
    EXPECT_GT(width, 0);
    EXPECT_LE(width, kMaxPictureWidthMm);
    EXPECT_LE(height, kMaxPictureHeightMm);
    // Square cells: the sides keep the maze's proportions.
    EXPECT_NEAR(width * shape.rows, height * shape.columns, 0.01 * shape.rows * shape.columns);
  }
}

TEST_F(MazeToolTest, SvgDrawsTheShortestWayOnlyWhenAsked) {
  const std::string maze = put("small.mz", fileOfGrid(kSmallGrid));
  const ToolRun plain = runTool({"svg", maze});
  // Without --way the picture must hold no polyline at all, so that a printed maze does not give
  // its solution away.
  EXPECT_EQ(plain.output.find("<polyline"), std::string::npos);
  // The option follows the file here and comes before it in the walled-off run below; both orders
  // must work. Points are column then row, counted from 0 plus a half: the start at row 1, column
  // 3 is 2.5,0.5, and seven steps give eight points.
  const ToolRun way = runTool({"svg", maze, "--way"});
  ASSERT_EQ(way.status, 0) << way.errors;
  // The start, seven steps, the exit: cell centres in cell units.
  EXPECT_NE(way.output.find("points=\"2.5,0.5 2.5,1.5 1.5,1.5 1.5,2.5 1.5,3.5 2.5,3.5 3.5,3.5 "
                            "3.5,4.5\""),
            std::string::npos)
      << way.output;

  // Row 3 is solid wall, so there is no way to draw. Asking for one is then an error that names
  // the file, not a picture without the line.
  const std::string walledOff = put("walled.mz", fileOfGrid("##S##\n#   #\n#####\n#   #\n###E#\n"));
  expectOneErrorLine(runTool({"svg", "--way", walledOff}), 1,
                     "walled.mz: No way leads from the start to the exit");
}

TEST_F(MazeToolTest, EachFaultIsOneLineWithItsStatus) {
  const std::string maze = put("small.mz", fileOfGrid(kSmallGrid));
  const std::string code = runTool({"code", maze}).output;
  std::string wrongChecksum = code.substr(0, code.size() - 1);
  wrongChecksum[8] = wrongChecksum[8] == 'A' ? 'B' : 'A';
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string message;
  } cases[] = {
      // The command line itself.
      {{}, "", 2, "no command given (see torvin-maze --help)"},
      {{"solve", maze}, "", 2, "unknown command \"solve\""},
      {{"info", "--colour", maze}, "", 2, "unknown option \"--colour\""},
      {{"info"}, "", 2, "usage: torvin-maze info FILE"},
      {{"code", maze, maze}, "", 2, "usage: torvin-maze code FILE"},
      {{"generate", "6"}, "", 2, "the level is 1 to 5, not \"6\""},
      {{"generate", "2", "0x10"}, "", 2, "the seed is a whole number"},
      {{"info", maze, "--way"}, "", 2, "--way is an option of svg alone"},
      {{"check"}, "", 2, "usage: torvin-maze check FILE..."},
      {{"check", maze, "--json"}, "", 2, "--json is an option of info alone"},
      {{"check", maze, "-o", "checked.txt"}, "", 2, "check writes no output"},
      {{"from-text", "--wall=##"}, "", 2, "--wall is one visible ASCII character or a space"},
      {{"to-text", maze, "--open", "\t"}, "", 2, "--open is one visible ASCII character"},
      {{"from-text", "--open=S"}, "", 2, "--open cannot be \"S\""},
      {{"from-text", "--wall= "}, "", 2, "the wall and the open cell are both \" \""},
      {{"from-text", "--wall"}, "", 2, "option --wall needs a character"},
      {{"info", maze, "--open=."}, "", 2, "--wall and --open are options of from-text"},
      {{"to-text", maze, "--border-gaps"}, "", 2, "--border-gaps is an option of from-text"},
      {{"decode", code, "-o"}, "", 2, "option -o needs a file name"},
      // The input.
      {{"info", "missing.mz"}, "", 1, "missing.mz: File not found"},
      {{"info", "-"}, "hello", 1, "standard input: Not a maze file"},
      {{"decode", "TM1-AAAA"}, "", 1, "Maze code cut short or damaged"},
      {{"decode", wrongChecksum}, "", 1, "Maze code damaged"},
      {{"decode", "-"}, "https://example.org/#maze=TM9-AAAA", 1, "standard input: Unknown version"},
      {{"from-text"}, "###\n#S#\n#E#\n", 1, "standard input: line 2, column 2"},
      {{"from-text", "-"}, "#S#\n# #\n##\n", 1, "line 3, column 3"},
      {{"to-text", put("wide.mz", testing::savedMazeFile(testing::randomMaze(2, 5, 1)))},
       "",
       1,
       "wide.mz: A text grid holds 3 to 276 rows and columns"},
  };
  for (const auto& fault : cases) {
    SCOPED_TRACE(fault.arguments.empty() ? "(none)" : fault.arguments.front());
    expectOneErrorLine(runTool(fault.arguments, fault.input), fault.status, fault.message);
  }
}

// A name or a word echoed in an error line cannot end the line or reach the terminal as a
// control: such characters and broken bytes are escaped, and whole characters are kept.
TEST_F(MazeToolTest, EchoedNamesAreEscaped) {
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"\x1b]0;title\x07\x1b[2J"},
       R"(unknown command "\x1b]0;title\x07\x1b[2J" (see torvin-maze --help))"},
      {{"info", "two\nlines\r.mz"}, R"(two\nlines\r.mz: File not found)"},
      {{"info", "--\tcolour"}, R"(unknown option "--\tcolour" (see torvin-maze --help))"},
      {{"generate",
        "\xc2\x9b"
        "2J"},
       R"(the level is 1 to 5, not "\xc2\x9b2J" (see torvin-maze --help))"},
      {{"to-text", "broken\xff\xc3.mz"}, R"(broken\xff\xc3.mz: File not found)"},
      {{"svg", "caf\xc3\xa9 \xe8\xbf\xb7\xe5\xae\xab.mz"},
       "caf\xc3\xa9 \xe8\xbf\xb7\xe5\xae\xab.mz: File not found"},
  };
  for (const auto& echoed : cases) {
    SCOPED_TRACE(echoed.line);
    const ToolRun run = runTool(echoed.arguments);
    EXPECT_EQ(run.errors, "torvin-maze: " + echoed.line + "\n");
  }
}

TEST_F(MazeToolTest, OutputIsWrittenWholeOnlyWhereAllowed) {
  const std::string file = fileOfGrid(kSmallGrid);
  const std::string code = runTool({"code", put("small.mz", file)}).output;
  const std::string older = put("older.mz", "not to be lost");

  // An existing file stays as it was without --force, and is replaced with it.
  expectOneErrorLine(runTool({"decode", code, "-o", older}), 1,
                     "older.mz: File exists (give --force to replace it)");
  // The refusal must come before the file is opened for writing, as opening could already have
  // emptied it.
  EXPECT_EQ(fileText(older), "not to be lost");
  EXPECT_EQ(runTool({"decode", code, "-o", older, "--force"}).status, 0);
  EXPECT_EQ(fileText(older), file);

  // A refused input makes no file at all, forced or not.
  expectOneErrorLine(
      runTool({"decode", code.substr(0, code.size() / 2), "-f", "-o", path("cut.mz")}), 1,
      "Maze code");
  expectOneErrorLine(runTool({"from-text", "-o", path("text.mz")}, "#S#\n#x#\n#E#\n"), 1,
                     "line 2, column 2");
  // Not even an empty file may be left under either name. The cut code was run with -f, so forcing
  // a replacement does not let a refused input through.
  EXPECT_FALSE(exists("cut.mz"));
  EXPECT_FALSE(exists("text.mz"));

  // A maze file goes to a terminal only when asked with -o -; text goes there as it is.
  expectOneErrorLine(runTool({"decode", code}, "", true), 2,
                     "not writing a maze file to a terminal");
  // Giving "-" as the output name counts as asking for the bytes, so the terminal check lets them
  // pass unchanged.
  EXPECT_EQ(runTool({"decode", code, "-o", "-"}, "", true).output, file);
  EXPECT_EQ(runTool({"to-text", path("small.mz")}, "", true).output, kSmallGrid);
}

// As tools do: no folder is made for -o, and the null device and standard output are names
// that take bytes as they come.
TEST_F(MazeToolTest, OutputGoesOnlyWhereAFileOrAStreamCanBe) {
  const std::string file = fileOfGrid(kSmallGrid);
  const std::string code = runTool({"code", put("small.mz", file)}).output;
  put("plain", "a file, not a folder");
  expectOneErrorLine(runTool({"decode", code, "-o", path("missing/copy.mz")}), 1,
                     "missing/copy.mz: No such file or directory");
  expectOneErrorLine(runTool({"decode", code, "-f", "-o", path("missing/deeper/copy.mz")}), 1,
                     "copy.mz: No such file or directory");
  EXPECT_FALSE(exists("missing"));
  expectOneErrorLine(runTool({"decode", code, "-o", path("plain/copy.mz")}), 1,
                     "plain/copy.mz: Not a directory");

  const ToolRun discarded = runTool({"decode", code, "-o", "/dev/null"});
  EXPECT_EQ(discarded.status, 0) << discarded.errors;
  EXPECT_TRUE(discarded.output.empty());
  // Asked for by name, a maze file goes to standard output even where that is a terminal.
  EXPECT_EQ(runTool({"decode", code, "-o", "/dev/stdout"}, "", true).output, file);
}

TEST_F(MazeToolTest, HostileInputIsRefusedWithoutAFile) {
  const std::string maze = fileOfGrid(kSmallGrid);
  const std::string code = runTool({"code", "-"}, maze).output;
  // 10,485,760 letters. For a code and for a grid alike the expected message is about size, not
  // about the first bad character or column.
  const std::string tenMegabytes(10 * 1024 * 1024, 'A');
  const struct {
    std::string name;
    std::string command;
    std::string input;
    std::string message;
  } cases[] = {
      {"TenMegabyteCode", "decode", tenMegabytes, "standard input: Too large for a maze code"},
      {"TenMegabyteGrid", "from-text", tenMegabytes, "standard input: Too large for a text grid"},
      {"InvalidUtf8Code", "decode", "TM1-\xff\xfe\xc3(", "Bad character in maze code"},
      {"InvalidUtf8Grid", "from-text", "#S#\n#\xc3#\n#E#\n", "line 2, column 2"},
      {"ControlBytesCode", "decode", code.substr(0, 10) + "\x1b[2J\x07" + code.substr(10),
       "Bad character in maze code"},
      {"ControlBytesGrid", "from-text", "#S#\n\x1b\x00#\n#E#\n", "line 2, column 1"},
      {"DoubledCode", "decode", code + code, "Maze code"},
      {"GridOfTooManyRows", "from-text", "#S#\n" + std::string(300 * 4, '#').replace(3, 1, "\n"),
       "standard input: line"},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    // The output is named after the case, so a file left behind by one case cannot be taken for
    // another's.
    const ToolRun run = runTool({hostile.command, "-", "-o", path(hostile.name)}, hostile.input);
    expectOneErrorLine(run, 1, hostile.message);
    EXPECT_FALSE(exists(hostile.name));
    // No byte of the input is echoed: the line stays short and printable.
    EXPECT_LT(run.errors.size(), 200U);
    // Leaves out the closing line end, the one control character allowed. The lower bound also
    // catches bytes above 0x7f where char is signed, since they are negative there; the upper
    // bound catches them where it is unsigned.
    for (const char byte : run.errors.substr(0, run.errors.size() - 1))
      EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << run.errors;
  }
}

TEST_F(MazeToolTest, HelpAndVersionGoToStandardOutput) {
  const ToolRun help = runTool({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command :
       {"info", "check", "code", "decode", "to-text", "from-text", "svg", "generate"})
    EXPECT_NE(help.output.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  EXPECT_EQ(runTool({"info", "-h"}).output, help.output);
  EXPECT_EQ(runTool({"--version"}).output, "torvin-maze " TORVIN_VERSION "\n");
}

}  // namespace
}  // namespace torvin

// What a line typed or pasted at the file prompt opens: a share code or a link to one opens the
// maze it holds unless a file has that very name, and a code that does not decode says why.
#include "screens/file_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lineedit/line_history.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "support/pasted_codes.h"
#include "support/saved_maze.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

const std::string kFile = testing::savedMazeFile(testing::randomMaze(9, 9, 3));

std::string codeOf(const std::string& file) {
  const Result<std::string> code = encodeShareCode(file);
  EXPECT_TRUE(code.ok()) << code.reason();
  return code.ok() ? code.value() : "";
}

const std::string kCode = codeOf(kFile);

// A digit inside the checksum turned into another.
std::string withChecksumChanged(std::string code) {
  char& digit = code[kShareCodePrefix.size() + 6];
  digit = digit == 'A' ? 'B' : 'A';
  return code;
}

struct TypedLine {
  std::string what;
  std::string line;
  std::string errorLine;  // "" when the line opens the code's maze
};

void PrintTo(const TypedLine& typed, std::ostream* out) {
  *out << typed.what;
}

// In a folder of its own, so that a relative name there is a file only where a case makes one.
class FilePromptCodeTest : public ::testing::TestWithParam<TypedLine> {
 protected:
  void SetUp() override { fs::current_path(temporary_.path()); }
  void TearDown() override { fs::current_path(fs::temp_directory_path()); }

  testing::TemporaryFolder temporary_{"torvin-prompt"};
};

TEST_P(FilePromptCodeTest, OpensTheMazeOrShowsWhy) {
  const TypedLine& typed = GetParam();
  LineHistory paths;
  testing::ScriptedConsole s(typed.line + "\n\n");
  const std::optional<ChosenMaze> chosen =
      askForMazeFile(s.console(), paths, "version", [](const Maze&) { return Result<>{}; });
  if (typed.errorLine.empty()) {
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->path, kSharedMazeName);
    EXPECT_TRUE(chosen->shared);
    EXPECT_EQ(chosen->maze.grid, decodeMaze(kFile).value().grid);
  } else {
    EXPECT_FALSE(chosen.has_value());
    ASSERT_EQ(s.frames().size(), 2u);
    EXPECT_EQ(testing::screenLines(s.frames()[1])[4], typed.errorLine);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FilePromptCodeTest,
    ::testing::Values(TypedLine{"a bare code", kCode, ""},
                      TypedLine{"a link", "https://torvin.example/play/?x=1#maze=" + kCode, ""},
                      TypedLine{"spaces around and inside, as a wrapped code pastes",
                                "  " + kCode.substr(0, 30) + " \t " + kCode.substr(30) + " ", ""},
                      TypedLine{"a damaged code", withChecksumChanged(kCode),
                                "  Error! Maze code damaged (checksum does not match)!"},
                      TypedLine{"a code cut short", kCode.substr(0, 14),
                                "  Error! Maze code cut short or damaged!"},
                      // The position counts in the line as typed.
                      TypedLine{"a link with a stray character", "#maze=" + kCode + "*",
                                "  Error! Bad character in maze code (\"*\" at position " +
                                    std::to_string(kCode.size() + 7) + ")!"},
                      TypedLine{"a later version", "TM2-AAAA",
                                "  Error! Unknown version of maze code (TM2)!"},
                      TypedLine{"no code and no file", "TM1", "  Error! File not found!"}));

// What the decoder takes out of a pasted sentence or link, the prompt takes too.
std::vector<TypedLine> pastedLines() {
  std::vector<TypedLine> lines;
  for (const testing::PastedCode& pasted : testing::pastedForms(kCode)) {
    // The prompt's line holds no line breaks: a wrapped code is pasted as one line.
    std::string line = pasted.text;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    lines.push_back({pasted.what, line, ""});
  }
  return lines;
}

INSTANTIATE_TEST_SUITE_P(Pasted, FilePromptCodeTest, ::testing::ValuesIn(pastedLines()));

TEST_F(FilePromptCodeTest, AFileNamedLikeTheCodeWins) {
  const std::string other = testing::savedMazeFile(testing::randomMaze(5, 7, 4));
  testing::writeFile(temporary_.path() / kCode, other);
  LineHistory paths;
  testing::ScriptedConsole s(kCode + "\n");
  const std::optional<ChosenMaze> chosen =
      askForMazeFile(s.console(), paths, "version", [](const Maze&) { return Result<>{}; });
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, kCode);
  EXPECT_FALSE(chosen->shared);
  EXPECT_EQ(chosen->maze.grid, decodeMaze(other).value().grid);
}

}  // namespace
}  // namespace torvin

// The game's command line: each form of it, and each that is refused, with its reason.
#include "app/program_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace torvin {
namespace {

struct ArgumentsCase {
  std::vector<std::string> arguments;
  Opening opening;
  std::optional<std::string> maze;
};

TEST(ProgramArgumentsTest, EachFormOpensWhatItNames) {
  const std::string link = "https://example.net/torvin/#maze=TM1-AAAbTB";
  const ArgumentsCase cases[] = {
      {{}, Opening::Menus, std::nullopt},
      {{"--"}, Opening::Menus, std::nullopt},
      {{"level1.mz"}, Opening::Game, "level1.mz"},
      {{"TM1-AAAbTB"}, Opening::Game, "TM1-AAAbTB"},
      {{link}, Opening::Game, link},
      {{"--edit", "level1.mz"}, Opening::Editor, "level1.mz"},
      {{"level1.mz", "-e"}, Opening::Editor, "level1.mz"},  // options after the operand too
      {{"--edit"}, Opening::Editor, std::nullopt},
      {{"--edit", "--edit"}, Opening::Editor, std::nullopt},
      // "--" ends the options: what follows is a name, however it begins.
      {{"--", "-x.mz"}, Opening::Game, "-x.mz"},
      {{"--edit", "--", "--help"}, Opening::Editor, "--help"},
      {{"-"}, Opening::Game, "-"},  // a file of that name, as typed at the prompt
      // --help answers whatever else is asked, and --version whatever but --help.
      {{"--help"}, Opening::Help, std::nullopt},
      {{"-h", "a.mz", "b.mz"}, Opening::Help, std::nullopt},
      {{"--version", "--help"}, Opening::Help, std::nullopt},
      {{"--version"}, Opening::Version, std::nullopt},
      {{"--edit", "a.mz", "--version"}, Opening::Version, std::nullopt},
  };
  for (const ArgumentsCase& c : cases) {
    const std::string line = ::testing::PrintToString(c.arguments);
    const Result<ProgramArguments> parsed = parseProgramArguments(c.arguments);
    ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.reason();
    EXPECT_EQ(parsed.value().opening, c.opening) << line;
    EXPECT_EQ(parsed.value().maze, c.maze) << line;
  }
}

TEST(ProgramArgumentsTest, AWrongLineIsRefusedNamingTheArgument) {
  const struct {
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"-x.mz"}, "unknown option \"-x.mz\""},
      {{"--edit=a.mz"}, "unknown option \"--edit=a.mz\""},
      {{"-eh"}, "unknown option \"-eh\""},
      // Refused beside --help too, so that a mistyped option is never passed over.
      {{"--help", "--hepl"}, "unknown option \"--hepl\""},
      {{"a.mz", "b.mz"}, "more than one maze given: \"b.mz\""},
      {{"a.mz", "--", "-b.mz", "c.mz"}, "more than one maze given: \"-b.mz\""},
      {{""}, "the maze's name is empty"},
      {{"--edit", ""}, "the maze's name is empty"},
  };
  for (const auto& c : cases) {
    const Result<ProgramArguments> parsed = parseProgramArguments(c.arguments);
    ASSERT_FALSE(parsed.ok()) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(parsed.reason(), c.reason);
  }
}

}  // namespace
}  // namespace torvin

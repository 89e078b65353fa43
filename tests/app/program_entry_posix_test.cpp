// The program's entry on its command line, run in a child process on pipes or on a terminal of
// its own: what each form answers, on which stream, with which status, and that the answers
// leave the terminal as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "mazecode/share_code.h"
#include "support/pseudo_terminal.h"
#include "support/temporary_home.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

struct Answer {
  int status = -1;  // the exit status; -1 when the child did not exit
  std::string output;
  std::string error;
};

std::string readToEnd(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(count));
  return text;
}

int exitStatus(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program on the arguments, its input empty: a game or an editor it opens ends at once.
Answer onPipes(const std::vector<std::string>& arguments) {
  int output[2];
  int error[2];
  if (pipe(output) != 0 || pipe(error) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    dup2(error[1], STDERR_FILENO);
    for (int fd : {nothing, output[0], output[1], error[0], error[1]})
      close(fd);
    _exit(runProgram(systemSurroundings(), arguments));
  }
  close(output[1]);
  close(error[1]);
  Answer answer;
  answer.output = readToEnd(output[0]);  // the error line is far shorter than a pipe holds
  answer.error = readToEnd(error[0]);
  close(output[0]);
  close(error[0]);
  answer.status = exitStatus(child);
  return answer;
}

// The program on a terminal of its own: everything the terminal was sent.
Answer onTerminal(const std::vector<std::string>& arguments) {
  int terminal = -1;
  winsize size{24, 80, 0, 0};
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child == 0) _exit(runProgram(systemSurroundings(), arguments));
  Answer answer;
  if (child < 0) return answer;
  // Once the child has gone, the terminal's last bytes are still there to read; then EIO.
  answer.output = readToEnd(terminal);
  close(terminal);
  answer.status = exitStatus(child);
  return answer;
}

class ProgramEntryTest : public ::testing::Test {
 protected:
  std::string file(const std::string& name, const std::string& text) const {
    std::ofstream(home_ / name, std::ios::binary) << text;
    return (home_ / name).string();
  }

  testing::TemporaryHome temporaryHome_;
  const fs::path home_ = temporaryHome_.path();
};

// 5 x 5: the start on the left of row 1, the exit on the right of row 3.
const std::string kSmallMaze = "1 1 5 5\n15#0311130111110415";
// The same maze as a link, with the exit one step from the start.
const std::string kLink =
    "http://127.0.0.1:8080/#maze=TM1-AAAbTB-xSTNUMFQwVTDlMjRVNjA2NDQ0NjAEAQMTQ1MA";
const std::string kSeeHelp = " (see torvin --help)\n";

TEST_F(ProgramEntryTest, EachFormAnswersOnItsStreamWithItsStatus) {
  const std::string small = file("small.mz", kSmallMaze);
  const std::string dashed = file("-small.mz", kSmallMaze);
  const std::string walls = file("walls.mz", "1 1 3 3\n19");  // no start, no exit
  const std::string wallsCode = encodeShareCode("1 1 3 3\n19").value();
  const std::string text = file("notes.mz", "hello");
  const std::string missing = (home_ / "missing.mz").string();
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string output;  // a part of the standard output; "" for none at all
    std::string error;   // the whole standard error
  } cases[] = {
      {{"--version"}, 0, "torvin " TORVIN_VERSION "\n", ""},
      {{"--help"}, 0, "usage: torvin [--edit] [--] [FILE | CODE | LINK]\n", ""},
      {{"-h"}, 0, "man torvin\n", ""},
      {{"--bogus", small}, 2, "", "torvin: unknown option \"--bogus\"" + kSeeHelp},
      {{small, walls}, 2, "", "torvin: more than one maze given: \"" + walls + "\"" + kSeeHelp},
      {{""}, 2, "", "torvin: the maze's name is empty" + kSeeHelp},
      {{missing}, 1, "", "torvin: " + missing + ": File not found\n"},
      {{"--edit", missing}, 1, "", "torvin: " + missing + ": File not found\n"},
      {{home_.string()}, 1, "", "torvin: " + home_.string() + ": Is a directory\n"},
      {{text}, 1, "", "torvin: " + text + ": Not a maze file (incomplete header)\n"},
      {{walls}, 1, "", "torvin: " + walls + ": The maze has no start or no exit\n"},
      // A code names itself in the reasons: its text is not repeated.
      {{kLink.substr(0, 50)}, 1, "", "torvin: Maze code cut short or damaged\n"},
      {{wallsCode}, 1, "", "torvin: The maze has no start or no exit\n"},
      {{"~/missing.mz"}, 1, "", "torvin: ~/missing.mz: File not found\n"},
      // What opens is played or edited; the empty input then ends the session.
      {{small}, 0, "File Name: small.mz", ""},
      {{"~/small.mz"}, 0, "File Name: small.mz", ""},  // as the prompt reads a leading ~/
      {{"--", dashed}, 0, "File Name: -small.mz", ""},
      {{kLink}, 0, "File Name: shared maze", ""},
      {{"--edit", walls}, 0, "File Name: walls.mz", ""},  // the editor takes any maze
      {{"--edit"}, 0, "Maze Size: [3] by 3", ""},
  };
  for (const auto& c : cases) {
    const std::string line = ::testing::PrintToString(c.arguments);
    const Answer answer = onPipes(c.arguments);
    EXPECT_EQ(answer.status, c.status) << line;
    if (c.output.empty()) {
      EXPECT_EQ(answer.output, "") << line;
    } else {
      EXPECT_NE(answer.output.find(c.output), std::string::npos) << line << ": " << answer.output;
    }
    EXPECT_EQ(answer.error, c.error) << line;
  }
}

TEST_F(ProgramEntryTest, TheGameOrTheEditorOpensAsItsMenuOpensIt) {
  const std::string small = file("small.mz", kSmallMaze);
  const Answer game = onPipes({small});
  EXPECT_NE(game.output.find("Total Moves: 0"), std::string::npos) << game.output;
  EXPECT_EQ(game.output.find("ＴＹＰＥ"), std::string::npos);  // no prompt on the way
  const Answer editor = onPipes({"-e", small});
  EXPECT_EQ(editor.output.find("Total Moves"), std::string::npos) << editor.output;
  EXPECT_NE(editor.output.find("Location: X= 0, Y= 1"), std::string::npos) << editor.output;
}

// Answers from the command line alone are plain lines: no screen of the program's own, no
// glyph width probe, nothing that the terminal's modes would have to be put back from.
TEST_F(ProgramEntryTest, AnswersLeaveTheTerminalAlone) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string shown;
  } cases[] = {
      {{"--version"}, 0, "torvin " TORVIN_VERSION "\r\n"},
      {{"--bogus"}, 2, "torvin: unknown option \"--bogus\" (see torvin --help)\r\n"},
      {{"missing.mz"}, 1, "torvin: missing.mz: File not found\r\n"},
  };
  for (const auto& c : cases) {
    const Answer answer = onTerminal(c.arguments);
    EXPECT_EQ(answer.status, c.status) << c.arguments.front();
    EXPECT_EQ(answer.output, c.shown) << c.arguments.front();
  }
  const Answer help = onTerminal({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.find('\x1b'), std::string::npos) << help.output;
}

}  // namespace
}  // namespace torvin

// The whole program in a child process, ended each way it can be from outside: a changed maze in
// the editor is kept in ~/map, and the program still ends as it would have.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include "app/program.h"
#include "app/version.h"
#include "support/environment_override.h"
#include "support/pseudo_terminal.h"
#include "support/temporary_home.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// From the main menu into a new 3 x 3 maze (Down, Enter, Enter, Enter).
const std::string kToEditor = "\x1b[B\r\r\r";
// Places the start on the top-left corner; the screen then shows the start glyph.
const std::string kChange = " ";
const std::string kChangedBody = "#18";

std::string fileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string bodyOf(const fs::path& path) {
  const std::string text = fileText(path);
  const std::size_t lineEnd = text.find('\n');
  return lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
}

// How the child ended and what it showed.
struct Ending {
  int status = 0;
  std::string output;  // standard output and standard error
};

std::string describe(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

class ProgramTest : public ::testing::Test {
 protected:
  static constexpr int kCloseTerminal = -1;

  // The program on a terminal of its own: the keys are typed, and once `shown` is on screen
  // the signal is sent (again, until the program ends: one that lands just before a read
  // is only seen by the next one), or with kCloseTerminal the terminal goes away.
  Ending endBySignal(const std::string& keys, const std::string& shown, int signal) {
    int terminal = -1;
    winsize size{24, 80, 0, 0};
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0) _exit(runProgram(systemSurroundings()));
    Ending run;
    if (child < 0) return run;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    bool sent = false;
    bool probeAnswered = false;
    bool typed = false;
    for (;;) {
      pollfd output{terminal, POLLIN, 0};
      if (poll(&output, 1, 50) > 0) {
        char buffer[4096];
        const ssize_t count = read(terminal, buffer, sizeof buffer);
        if (count > 0) run.output.append(buffer, static_cast<std::size_t>(count));
      }
      // The glyph width probe, answered at once: one column.
      if (!probeAnswered && run.output.find("\x1b[6n") != std::string::npos) {
        EXPECT_EQ(write(terminal, "\x1b[2;2R", 6), 6);
        probeAnswered = true;
      }
      // Typed once the menu is up: keys typed before raw mode would be taken as lines.
      if (!typed && run.output.find(kVersionText) != std::string::npos) {
        EXPECT_EQ(write(terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
        typed = true;
      }
      if (waitpid(child, &run.status, WNOHANG) == child) break;
      if (run.output.find(shown) != std::string::npos || sent) {
        if (signal != kCloseTerminal) {
          kill(child, signal);
        } else if (terminal >= 0) {
          close(terminal);
          terminal = -1;
        }
        sent = true;
      }
      if (Clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &run.status, 0);
        ADD_FAILURE() << "the program did not end; output: " << run.output;
        break;
      }
    }
    if (terminal >= 0) {
      drain(terminal, run.output);
      close(terminal);
    }
    return run;
  }

  // The program with its keys from a pipe that then runs dry.
  Ending endByEndOfInput(const std::string& keys,
                         const Surroundings& surroundings = systemSurroundings()) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(output[1], STDERR_FILENO);
      close(input[1]);
      close(output[0]);
      _exit(runProgram(surroundings));
    }
    close(input[0]);
    close(output[1]);
    EXPECT_EQ(write(input[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    close(input[1]);
    Ending run;
    drain(output[0], run.output);
    close(output[0]);
    waitpid(child, &run.status, 0);
    return run;
  }

  // The program on pipes, its input held open: once `shown` is in its output, the signal is
  // sent (again, until the program ends); with no signal the output's reader goes away and
  // one more key is typed, so that the next screen finds the output closed.
  Ending endOnPipes(const std::string& keys, const std::string& shown, int signal) {
    int input[2];
    int output[2];
    int errors[2];
    if (pipe(input) != 0 || pipe(output) != 0 || pipe(errors) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(errors[1], STDERR_FILENO);
      for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
        close(fd);
      _exit(runProgram(systemSurroundings()));
    }
    close(input[0]);
    close(output[1]);
    close(errors[1]);
    EXPECT_EQ(write(input[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    Ending run;
    std::string screens;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (screens.find(shown) == std::string::npos && Clock::now() < deadline) {
      pollfd out{output[0], POLLIN, 0};
      char buffer[4096];
      const ssize_t count = poll(&out, 1, 50) > 0 ? read(output[0], buffer, sizeof buffer) : 0;
      if (count > 0) screens.append(buffer, static_cast<std::size_t>(count));
    }
    EXPECT_NE(screens.find(shown), std::string::npos) << screens;
    if (signal == 0) {
      close(output[0]);
      EXPECT_EQ(write(input[1], "\x1b[C", 3), 3);
    }
    while (waitpid(child, &run.status, WNOHANG) != child) {
      if (signal != 0) kill(child, signal);
      if (Clock::now() > deadline) kill(child, SIGKILL);
      poll(nullptr, 0, 50);
    }
    drain(errors[0], run.output);
    for (int fd : {input[1], errors[0]})
      close(fd);
    if (signal != 0) close(output[0]);
    return run;
  }

  static void drain(int fd, std::string& text) {
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(count));
  }

  fs::path map(const std::string& name) const { return home_ / "map" / name; }

  testing::TemporaryHome temporaryHome_;
  const fs::path home_ = temporaryHome_.path();
  // Where a maze goes when ~/map refuses it.
  testing::TemporaryFolder temporaryFiles_{"torvin-tmp"};
  testing::EnvironmentOverride tmpdir_{"TMPDIR", temporaryFiles_.path().string()};
};

const std::string kEditorShown = "Location: X= 0, Y= 0";
const std::string kOwnScreenOff = "\x1b[?1049l";
const std::string kChangeShown = "ⓢ";

TEST_F(ProgramTest, EachWayOutKeepsAChangedMazeUnderTheNextFreeName) {
  struct Case {
    const char* way;
    int signal;  // 0: the end of input; kCloseTerminal: the terminal goes away
    int endsBy;
    bool tells;  // whether the notice line is printed
  };
  // A hang-up signal leaves the terminal there to take the line; a terminal that closed
  // takes nothing, and the program does not wait for it.
  const Case cases[] = {
      {"end of input", 0, 0, true},        {"SIGINT", SIGINT, SIGINT, true},
      {"SIGTERM", SIGTERM, SIGTERM, true}, {"SIGQUIT", SIGQUIT, SIGQUIT, true},
      {"SIGHUP", SIGHUP, SIGHUP, true},    {"terminal closed", kCloseTerminal, SIGHUP, false},
  };
  const std::string notice = "torvin: your unsaved maze was kept in ~/map/recovered-2.mz";
  for (const Case& c : cases) {
    fs::remove_all(home_ / "map");
    fs::create_directories(home_ / "map");
    std::ofstream(map("recovered.mz")) << "someone else's";
    const Ending run = c.signal == 0 ? endByEndOfInput(kToEditor + kChange)
                                     : endBySignal(kToEditor + kChange, kChangeShown, c.signal);
    if (c.endsBy == 0) {
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << describe(run.status);
    } else {
      EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.endsBy)
          << c.way << ": " << describe(run.status);
    }
    EXPECT_EQ(fileText(map("recovered.mz")), "someone else's") << c.way;
    EXPECT_EQ(bodyOf(map("recovered-2.mz")), kChangedBody) << c.way;
    EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "map"), {}), 2) << c.way;
    const std::size_t at = run.output.find("torvin:");
    if (c.tells) {
      ASSERT_NE(at, std::string::npos) << c.way;
      // A line of its own, the last one: under the last screen of a pipe, and on the shell's
      // screen once the program's own is left, where the cursor is at a line start.
      const std::string before = c.signal == 0 ? "\n" : kOwnScreenOff;
      EXPECT_EQ(run.output.substr(0, at).ends_with(before), true) << c.way;
      const std::string tail = run.output.substr(at);
      EXPECT_TRUE(tail == notice + "\n" || tail == notice + "\r\n") << c.way << ": " << tail;
    } else {
      EXPECT_EQ(at, std::string::npos) << c.way;
    }
  }
}

// Whatever the input and output are: an ending signal, or the output closing, keeps the maze,
// says so where it can, and the program ends as the signal would have ended it.
TEST_F(ProgramTest, OnPipesAnEndingSignalOrAClosedOutputKeepsAChangedMaze) {
  struct Case {
    const char* way;
    int signal;  // 0: the output closes
    int endsBy;
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, SIGTERM},
      {"SIGINT", SIGINT, SIGINT},
      {"SIGHUP", SIGHUP, SIGHUP},
      {"output closed", 0, SIGPIPE},
  };
  const std::string notice = "torvin: your unsaved maze was kept in ~/map/recovered.mz\n";
  for (const Case& c : cases) {
    fs::remove_all(home_ / "map");
    const Ending run = endOnPipes(kToEditor + kChange, kChangeShown, c.signal);
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.endsBy)
        << c.way << ": " << describe(run.status);
    EXPECT_EQ(bodyOf(map("recovered.mz")), kChangedBody) << c.way;
    const std::string told = run.output.substr(run.output.starts_with('\n') ? 1 : 0);
    EXPECT_EQ(told, notice) << c.way;
  }
}

// Memory that runs out ends the session as the other ways out do, rather than killing the
// program: a changed maze is kept, and the lines left say so after saying why; the status is 1.
TEST_F(ProgramTest, MemoryThatRunsOutKeepsAChangedMazeAndEndsWithALineOfItsOwn) {
  struct Case {
    const char* where;
    std::string keys;
    std::string lines;
    bool kept;
  };
  const Case cases[] = {
      {"saving a changed maze", kToEditor + kChange + "\x1byy\r",
       "torvin: out of memory\ntorvin: your unsaved maze was kept in ~/map/recovered.mz\n", true},
      {"starting a built-in game", "\r\r\r", "torvin: out of memory\n", false},
  };
  for (const Case& c : cases) {
    fs::remove_all(home_ / "map");
    Surroundings starved = systemSurroundings();
    starved.levelSeed = []() -> std::uint64_t { throw std::bad_alloc(); };
    starved.mazeWriter.create = [](const std::string&, int, int,
                                   const std::vector<char>&) -> Result<NewFileOutcome> {
      throw std::bad_alloc();
    };
    const Ending run = endByEndOfInput(c.keys, starved);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1)
        << c.where << ": " << describe(run.status);
    const std::size_t at = run.output.find("torvin:");
    ASSERT_NE(at, std::string::npos) << c.where << ": " << run.output;
    EXPECT_EQ(run.output.substr(at), c.lines) << c.where;
    EXPECT_EQ(run.output.substr(0, at).ends_with('\n'), true) << c.where;
    if (c.kept) {
      EXPECT_EQ(bodyOf(map("recovered.mz")), kChangedBody) << c.where;
    } else {
      EXPECT_FALSE(fs::exists(home_ / "map")) << c.where;
    }
  }
}

TEST_F(ProgramTest, AnUnchangedMazeWritesNothingAndARefusingMapDoesNotChangeTheEnd) {
  Ending untouched = endBySignal(kToEditor, kEditorShown, SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(untouched.status) && WTERMSIG(untouched.status) == SIGTERM)
      << describe(untouched.status);
  EXPECT_FALSE(fs::exists(home_ / "map"));
  EXPECT_EQ(untouched.output.find("torvin:"), std::string::npos);

  std::ofstream(home_ / "map") << "in the way";
  Ending blocked = endBySignal(kToEditor + kChange, kChangeShown, SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(blocked.status) && WTERMSIG(blocked.status) == SIGTERM)
      << describe(blocked.status);
  const fs::path kept = temporaryFiles_.path() / "recovered.mz";
  EXPECT_NE(blocked.output.find("torvin: your unsaved maze was kept in " + kept.string() +
                                " (~/map: Not a directory)"),
            std::string::npos);
  EXPECT_EQ(bodyOf(kept), kChangedBody);
  Ending ranDry = endByEndOfInput(kToEditor + kChange);
  EXPECT_TRUE(WIFEXITED(ranDry.status) && WEXITSTATUS(ranDry.status) == 0)
      << describe(ranDry.status);
  EXPECT_EQ(fileText(home_ / "map"), "in the way");
}

}  // namespace
}  // namespace torvin

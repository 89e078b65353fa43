// A terminal smaller than the screens gets a notice instead, and keys typed meanwhile are dropped.
#include "terminal/terminal_size.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

#include "terminal/console.h"
#include "support/pseudo_terminal.h"

namespace torvin {
namespace {

TEST(SizeNoticeTest, CentredOnOneLineOrTwoWhenNarrower) {
  struct Row {
    TerminalSize size;
    std::string expected;
  };
  const Row rows[] = {
      {{60, 20},
       std::string(9, '\n') + "  TORVIN needs a terminal of 80 x 24; this one is 60 x 20."},
      {{79, 24},
       std::string(11, '\n') +
           "           TORVIN needs a terminal of 80 x 24; this one is 79 x 24."},
      {{40, 5}, "\n  TORVIN needs a terminal of 80 x 24;\n          this one is 40 x 5."},
      {{10, 1}, "TORVIN needs a terminal of 80 x 24;\nthis one is 10 x 1."},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(sizeNotice(row.size), row.expected) << row.size.columns << " x " << row.size.rows;
  }
}

TEST(SizeNoticeTest, EightyByTwentyFourHoldsTheScreens) {
  EXPECT_TRUE(holdsScreens({80, 24}));
  EXPECT_TRUE(holdsScreens({200, 60}));
  EXPECT_FALSE(holdsScreens({79, 60}));
  EXPECT_FALSE(holdsScreens({200, 23}));
}

// The program's side of a pseudo-terminal, 60 x 20, whose far side plays the user
// and the terminal: it sees every byte written and can type and resize.
class SmallTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize small{20, 60, 0, 0};
    ASSERT_EQ(openpty(&terminal_, &program_, nullptr, nullptr, &small), 0);
    reader_ = std::thread([this] {
      char buffer[4096];
      for (ssize_t count; (count = read(terminal_, buffer, sizeof buffer)) > 0;) {
        std::lock_guard<std::mutex> lock(mutex_);
        shown_.append(buffer, static_cast<std::size_t>(count));
      }
    });
  }
  void TearDown() override {
    close(program_);
    reader_.join();  // the far side reads until the program's side is gone
    close(terminal_);
  }

  std::string shown() {
    std::lock_guard<std::mutex> lock(mutex_);
    return shown_;
  }
  void waitToSee(const std::string& text) {
    for (int i = 0; i < 500 && shown().find(text) == std::string::npos; ++i)
      usleep(10000);
    ASSERT_NE(shown().find(text), std::string::npos) << text;
  }
  void type(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  // Waits until the program has read everything typed so far.
  void waitForKeysTaken() {
    int pending = 1;
    for (int i = 0; i < 500 && ioctl(program_, FIONREAD, &pending) == 0 && pending > 0; ++i)
      usleep(10000);
    ASSERT_EQ(pending, 0);
  }
  void resize(unsigned short columns, unsigned short rows, pthread_t program) {
    winsize size{rows, columns, 0, 0};
    ASSERT_EQ(ioctl(terminal_, TIOCSWINSZ, &size), 0);
    pthread_kill(program, SIGWINCH);  // the terminal is not this process's own
  }

  int terminal_ = -1;
  int program_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::string shown_;
};

TEST_F(SmallTerminalTest, NoticeUntilLargeEnoughThenTheScreenThatWasDue) {
  Console console(program_, program_, Rendition::Utf8Narrow);
  console.clearScreen();
  console.print("┌─ the menu\n  Type a name: ");
  const pthread_t program = pthread_self();
  std::thread user([&] {
    waitToSee("this one is 60 x 20.");
    type("ab\x1b[A");  // all dropped
    waitForKeysTaken();
    resize(70, 30, program);
    waitToSee("this one is 70 x 30.");
    resize(80, 24, program);
    waitToSee("the menu");
    type("q");
  });
  EXPECT_EQ(console.readKey(), 'q');
  user.join();
  const std::string seen = shown();
  EXPECT_EQ(seen.find("the menu"), seen.rfind("the menu")) << "the screen went out only once";
  EXPECT_TRUE(seen.ends_with("\x1b[H\x1b[2J┌─── the menu\r\n  Type a name: ")) << seen;
}

}  // namespace
}  // namespace torvin

// Typed lines on a terminal (a pseudo-terminal here): raw mode kept, paste marking, history per
// kind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "terminal/console.h"
#include "support/pseudo_terminal.h"

namespace torvin {
namespace {

class TerminalLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&terminal_, &program_, nullptr, nullptr, nullptr), 0);
    fcntl(terminal_, F_SETFL, O_NONBLOCK);
  }
  void TearDown() override {
    close(program_);
    close(terminal_);
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
  std::string shown() {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(terminal_, buffer, sizeof buffer)) > 0;)
      out.append(buffer, n);
    return out;
  }

  int terminal_ = -1;
  int program_ = -1;
};

TEST_F(TerminalLineTest, EditsInRawModeWithPasteMarkedOnlyWhileReading) {
  Console console(program_, program_, Rendition::Utf8Narrow);
  console.print("  Name: ");
  type("ab\x1b[Dx\r");
  EXPECT_EQ(console.readLine(LineKind::Name), "axb");
  termios settings{};
  tcgetattr(program_, &settings);
  EXPECT_EQ(settings.c_lflag & ICANON, 0u);
  std::string out = shown();
  std::size_t on = out.find("\x1b[?2004h");
  ASSERT_NE(on, std::string::npos);
  EXPECT_LT(on, out.find("axb"));
  EXPECT_LT(out.rfind("axb"), out.find("\x1b[?2004l"));
  EXPECT_EQ(console.currentScreen(), "  Name: axb\n");
}

TEST_F(TerminalLineTest, FilePromptsAndSaveNamesKeepTheirOwnHistory) {
  Console console(program_, program_, Rendition::Utf8Narrow);
  type("one.mz\r");
  EXPECT_EQ(console.readLine(LineKind::Path), "one.mz");
  type("saved\r");
  EXPECT_EQ(console.readLine(LineKind::Name), "saved");
  type("\x1b[A\r");
  EXPECT_EQ(console.readLine(LineKind::Path), "one.mz");
  type("\x1b[A\r");
  EXPECT_EQ(console.readLine(LineKind::Name), "saved");
  shown();
}

}  // namespace
}  // namespace torvin

// The start-up probe that tells whether the terminal draws ambiguous glyphs one or two columns
// wide.
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "terminal/console.h"
#include "support/pseudo_terminal.h"

namespace torvin {
namespace {

// A pseudo-terminal whose far side plays the terminal: it waits for the cursor
// position query and answers it (or not).
class ProbeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(openpty(&terminal_, &program_, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    close(program_);
    close(terminal_);
  }

  // Opens the console on the program's side while the terminal side answers.
  std::unique_ptr<Console> openAnswering(const std::string& answer,
                                         Rendition forLocale = Rendition::Utf8Narrow) {
    std::thread terminal([&] {
      std::string seen;
      char byte = 0;
      while (seen.find("\x1b[6n") == std::string::npos && read(terminal_, &byte, 1) == 1) {
        seen.push_back(byte);
      }
      query_ = seen;
      if (!answer.empty()) {
        EXPECT_EQ(write(terminal_, answer.data(), answer.size()),
                  static_cast<ssize_t>(answer.size()));
      }
    });
    auto console = Console::open(program_, program_, forLocale);
    terminal.join();
    return console;
  }

  int terminal_ = -1;
  int program_ = -1;
  std::string query_;
};

TEST_F(ProbeTest, GlyphOnRowTwoInTheLocalesEncodingThenTheQuery) {
  openAnswering("\x1b[2;2R");
  EXPECT_NE(query_.find("\r\n─\x1b[6n"), std::string::npos);
  openAnswering("\x1b[2;2R", Rendition::Cp949);
  EXPECT_NE(query_.find("\r\n\xA6\xA1\x1b[6n"), std::string::npos);
}

TEST_F(ProbeTest, TheAnsweredColumnPicksTheRendition) {
  struct Row {
    Rendition forLocale;
    const char* answer;
    Rendition expected;
  };
  const Row rows[] = {
      {Rendition::Utf8Narrow, "\x1b[2;3R", Rendition::Utf8Wide},
      {Rendition::Utf8Narrow, "\x1b[2;2R", Rendition::Utf8Narrow},
      {Rendition::Utf8Narrow, "", Rendition::Utf8Narrow},
      {Rendition::Cp949, "\x1b[2;3R", Rendition::Cp949},
      {Rendition::Cp949, "\x1b[2;2R", Rendition::Cp949Narrow},
      {Rendition::Cp949, "", Rendition::Cp949},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(openAnswering(row.answer, row.forLocale)->rendition(), row.expected)
        << "answer " << (row.answer + (*row.answer != '\0'));
  }
}

TEST_F(ProbeTest, KeysTypedDuringTheProbeAreKept) {
  auto console = openAnswering("q\x1b[2;3R\x1b[A");
  EXPECT_EQ(console->rendition(), Rendition::Utf8Wide);
  EXPECT_EQ(console->readKey(), 'q');
  EXPECT_EQ(console->readKey(), -32);
  EXPECT_EQ(console->readKey(), 72);
}

}  // namespace
}  // namespace torvin

// The answer to the cursor-position query, picked out of whatever else was typed meanwhile.
#include "terminal/cursor_report.h"

#include <gtest/gtest.h>

namespace torvin {
namespace {

TEST(CursorReportTest, TakesTheFirstWholeAnswerAndLeavesTheKeysAroundIt) {
  struct Row {
    const char* typed;
    std::optional<int> column;
    const char* left;
  };
  const Row rows[] = {
      {"\x1b[2;3R", 3, ""},
      {"q\x1b[2;17Rx", 17, "qx"},
      {"\x1b[A\x1b[2;2R\x1b[B", 2, "\x1b[A\x1b[B"},
      {"\x1b[2;3R\x1b[2;2R", 3, "\x1b[2;2R"},
      {"\x1b[2;", std::nullopt, "\x1b[2;"},                // not all there yet
      {"\x1b[2;3", std::nullopt, "\x1b[2;3"},              // nor here
      {"\x1b[;3R\x1b[2;2R", 2, "\x1b[;3R"},                // an empty row is no answer
      {"\x1b[-2;3R", std::nullopt, "\x1b[-2;3R"},          // nor a sign
      {"\x1b[2;123456R", std::nullopt, "\x1b[2;123456R"},  // nor a column past any terminal
      {"abc", std::nullopt, "abc"},
  };
  for (const Row& row : rows) {
    std::string typed = row.typed;
    EXPECT_EQ(takeCursorColumn(typed), row.column) << row.typed + 1;
    EXPECT_EQ(typed, row.left) << row.typed + 1;
  }
}

}  // namespace
}  // namespace torvin

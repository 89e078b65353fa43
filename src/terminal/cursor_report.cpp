// The terminal's answer to the cursor-position query, found among the bytes typed meanwhile.
#include "terminal/cursor_report.h"

#include <cctype>

namespace torvin {
namespace {

constexpr std::string_view kAnswerStart = "\x1b[";
constexpr std::size_t kMostDigits = 4;  // no terminal has 10,000 rows or columns

// Reads the digits at `at` into number and moves past them; false when there are none
// or too many.
bool readNumber(std::string_view text, std::size_t& at, int& number) {
  const std::size_t start = at;
  number = 0;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
         at - start < kMostDigits) {
    number = number * 10 + (text[at] - '0');
    ++at;
  }
  return at > start &&
         (at == text.size() || std::isdigit(static_cast<unsigned char>(text[at])) == 0);
}

// The column of the answer starting at `start` and the position just past it.
std::optional<int> answerAt(std::string_view text, std::size_t start, std::size_t& end) {
  std::size_t at = start + kAnswerStart.size();
  int row = 0;
  int column = 0;
  if (!readNumber(text, at, row) || at >= text.size() || text[at] != ';') return std::nullopt;
  ++at;
  if (!readNumber(text, at, column) || at >= text.size() || text[at] != 'R') return std::nullopt;
  end = at + 1;
  return column;
}

}  // namespace

std::optional<int> takeCursorColumn(std::string& bytes) {
  for (std::size_t start = bytes.find(kAnswerStart); start != std::string::npos;
       start = bytes.find(kAnswerStart, start + 1)) {
    std::size_t end = 0;
    if (const std::optional<int> column = answerAt(bytes, start, end)) {
      bytes.erase(start, end - start);
      return column;
    }
  }
  return std::nullopt;
}

}  // namespace torvin

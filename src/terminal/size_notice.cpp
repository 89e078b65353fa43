// The screens' size, and the notice that stands in for the screens on a smaller terminal.
#include "terminal/size_notice.h"

#include <algorithm>
#include <vector>

namespace torvin {
namespace {

// Odd space falls on the right, and text wider than the terminal gets no margin. Bytes count as
// columns, which holds because the notice is plain ASCII.
std::string centred(const std::string& text, int width) {
  int margin = std::max(0, (width - static_cast<int>(text.size())) / 2);
  return std::string(static_cast<std::size_t>(margin), ' ') + text;
}

}  // namespace

bool holdsScreens(TerminalSize size) {
  return size.columns >= kScreenSize.columns && size.rows >= kScreenSize.rows;
}

std::string sizeNotice(TerminalSize size) {
  const std::string need = "TORVIN needs a terminal of " + std::to_string(kScreenSize.columns) +
                           " x " + std::to_string(kScreenSize.rows) + ";";
  const std::string have =
      "this one is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".";
  std::vector<std::string> lines{need + " " + have};
  // The joined line for a 60 x 20 terminal takes 56 columns and fits; at 50 columns it splits into
  // lines of 35 and 20, each centred by itself.
  if (static_cast<int>(lines[0].size()) > size.columns) lines = {need, have};
  // Each line feed skips one row: two lines on 20 rows start below 9 empty ones.
  const int top = std::max(0, (size.rows - static_cast<int>(lines.size())) / 2);
  std::string notice(static_cast<std::size_t>(top), '\n');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) notice += '\n';
    notice += centred(lines[i], size.columns);
  }
  return notice;
}

}  // namespace torvin

// Reading screens back in tests: lines of a frame and columns in the code page 949 rendition.
#include "support/screen_text.h"

#include "text/glyphs.h"

namespace torvin::testing {

std::vector<std::string> screenLines(const std::string& frame) {
  std::vector<std::string> lines{""};  // index 0 unused: lines count from 1
  std::size_t start = 0;
  for (;;) {
    std::size_t end = frame.find('\n', start);
    lines.push_back(frame.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

std::string cp949(std::string_view utf8) {
  return renderText(utf8, Rendition::Cp949);
}

int columnOf(const std::string& line, std::string_view utf8Text) {
  std::size_t at = line.find(cp949(utf8Text));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

}  // namespace torvin::testing

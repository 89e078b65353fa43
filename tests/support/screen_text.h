// Reading screens back in tests: lines of a frame and columns in the code page 949 rendition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin::testing {

// The frame's lines, counted from 1 as the screens' line plans count them:
// lines(frame)[1] is the first line.
std::vector<std::string> screenLines(const std::string& frame);

// Our UTF-8 text in the code page 949 rendition, where every glyph is two bytes and
// two columns, so a byte offset is a column.
std::string cp949(std::string_view utf8);

// The column of text on a code page 949 line, or -1.
int columnOf(const std::string& line, std::string_view utf8Text);

}  // namespace torvin::testing

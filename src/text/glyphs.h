// The screens' glyphs and how each rendition writes them so that every glyph is two columns.
#pragma once

#include <string>
#include <string_view>

#include "text/rendition.h"

namespace torvin {

// Converts the program's own text, written in UTF-8, to the bytes the terminal
// needs. ASCII passes unchanged; every glyph takes exactly two columns.
std::string renderText(std::string_view utf8, Rendition rendition);
void appendRendered(std::string& out, std::string_view utf8, Rendition rendition);

}  // namespace torvin

// File names made fit for a screen: the last path part, safe to print, cut to a width.
#pragma once

#include <string>
#include <string_view>

#include "text/rendition.h"

namespace torvin {

// The part of path after its last "/" or "\", in the terminal's encoding. Control
// bytes and broken characters become "?", so no name can move the cursor or change
// the terminal. A name wider than maxColumns keeps the whole characters that fit in
// maxColumns - 2 columns, then the ellipsis; a character is never cut in half.
std::string displayName(std::string_view path, int maxColumns, Rendition rendition);

// The whole of text, in the terminal's encoding, with control bytes and broken characters as
// "?" just as displayName shows them: for a path printed in full, where it cannot be cut.
std::string printableText(std::string_view text, Rendition rendition);

}  // namespace torvin

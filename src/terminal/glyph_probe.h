// How wide the terminal draws the box line glyphs, asked once as the console opens.
#pragma once

#include "device/terminal_device.h"
#include "terminal/key_input.h"
#include "text/rendition.h"

namespace torvin {

// Draws a box line glyph in the terminal's encoding and asks where the cursor went: the column
// tells how wide the terminal draws such glyphs, and so the rendition for forEncoding. Keys
// typed meanwhile stay in keys to be read. Without an answer, code page 949 keeps its exact
// codes and UTF-8 gets the padding.
Rendition probeGlyphWidth(TerminalDevice& device, KeyInput& keys, Rendition forEncoding);

}  // namespace torvin

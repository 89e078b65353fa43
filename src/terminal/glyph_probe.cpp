// How wide the terminal draws the box line glyphs.
#include "terminal/glyph_probe.h"

#include <chrono>
#include <optional>
#include <string>

#include "terminal/cursor_report.h"
#include "terminal/device_output.h"
#include "text/glyphs.h"

namespace torvin {
namespace {

// How long a terminal has to answer.
constexpr std::chrono::milliseconds kProbeWait{200};

}  // namespace

Rendition probeGlyphWidth(TerminalDevice& device, KeyInput& keys, Rendition forEncoding) {
  const bool codePage949 = usesCodePage949(forEncoding);
  std::optional<int> column;
  if (device.answerQueries(true)) {
    const std::string glyph = renderText("─", codePage949 ? Rendition::Cp949 : Rendition::Utf8Wide);
    // Row 2, not row 1: a report of row 1 would read like the F3 key.
    writeWhole(device, std::string(kClearAndHome) + "\r\n" + glyph + std::string(kCursorQuery));
    column = keys.awaitCursorColumn(std::chrono::steady_clock::now() + kProbeWait);
    device.answerQueries(false);
    writeWhole(device, kClearAndHome);
  }
  if (codePage949) return column == 2 ? Rendition::Cp949Narrow : Rendition::Cp949;
  return column == 3 ? Rendition::Utf8Wide : Rendition::Utf8Narrow;
}

}  // namespace torvin

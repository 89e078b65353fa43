// Fuzzing the line editor: any key bytes keep the line within 255 bytes, the cursor on a
// character boundary inside it (past the zero-width characters after one), and the drawn line
// free of control bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "keys/key_decoder.h"
#include "lineedit/line_edit_state.h"
#include "lineedit/line_limits.h"
#include "lineedit/line_view.h"
#include "screens/path_completion.h"
#include "text/character_width.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

std::vector<torvin::FolderEntry> fakeFolder(const std::string&) {
  return {{"maze_one.mz", false}, {"maze_two.mz", false}, {"mazes", true},
          {".hidden", false},     {"한국어.mz", false},   {std::string(300, 'l'), false}};
}

// Where the cursor may stand, found by a walk from the line's start: after a character and the
// zero-width characters drawn over it.
bool onStep(const std::string& line, std::size_t cursor, torvin::Rendition rendition) {
  const auto length = [&](std::size_t at) {
    return torvin::characterAt(line, at, rendition).length;
  };
  const auto overDrawn = [&](std::size_t at) {
    return at < line.size() && torvin::characterAt(line, at, rendition).columns == 0;
  };
  std::size_t at = 0;
  while (at < cursor) {
    at += length(at);
    while (overDrawn(at))
      at += length(at);
  }
  return at == cursor;
}

void check(const torvin::LineEditState& state, torvin::LineView& view, int width,
           torvin::Rendition rendition) {
  const std::string& line = state.line();
  require(line.size() <= torvin::kMaxLineLength);
  require(state.cursor() <= line.size());
  require(onStep(line, state.cursor(), rendition));
  for (char c : torvin::LineView::shown(line, rendition)) {
    unsigned char byte = static_cast<unsigned char>(c);
    require(byte >= 0x20 && byte != 0x7F);
  }
  require(!view.redraw(line, state.cursor(), width).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const torvin::Rendition renditions[] = {torvin::Rendition::Utf8Narrow,
                                          torvin::Rendition::Utf8Wide, torvin::Rendition::Cp949};
  const torvin::Rendition rendition = renditions[data[0] % 3];
  const int width = 2 + data[0] / 3;
  torvin::LineEditState state(rendition, {"first", std::string(255, 'h')},
                              torvin::pathCompleter(fakeFolder, "/home/player"));
  torvin::LineView view(data[0] % 90, rendition);
  torvin::KeyDecoder decoder;
  for (std::size_t i = 1; i <= size; ++i) {
    if (i < size) {
      decoder.feed(data[i]);
    } else {
      decoder.expire();
    }
    while (decoder.hasLineKey()) {
      if (state.feed(decoder.nextLineKey()) == torvin::LineEditResult::Accepted) return 0;
      check(state, view, width, rendition);
    }
  }
  return 0;
}

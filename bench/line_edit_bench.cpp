// Time for one key at a prompt on a full line of emoji and zero-width characters: the edit and
// the redraw, which measure every character of the line.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "keys/key_codes.h"
#include "lineedit/line_edit_state.h"
#include "lineedit/line_view.h"
#include "text/character_width.h"

namespace torvin {
namespace {

// 36 rockets, each followed by a zero-width joiner: 252 bytes, 72 columns.
std::string fullLine() {
  std::string line;
  for (int i = 0; i < 36; ++i)
    line += "🚀\u200d";
  return line;
}

void BM_KeyAndRedrawOnAFullLine(benchmark::State& state) {
  LineEditState editor(Rendition::Utf8Narrow, {}, nullptr);
  for (char c : fullLine())
    editor.feed({KeyKind::Byte, static_cast<unsigned char>(c)});
  LineView view(12, Rendition::Utf8Narrow);
  const InputKey keys[] = {{KeyKind::Extended, kHome},
                           {KeyKind::Extended, kRight},
                           {KeyKind::Extended, kEnd},
                           {KeyKind::Extended, kLeft}};
  std::size_t next = 0;
  for (auto _ : state) {
    editor.feed(keys[next]);
    next = (next + 1) % std::size(keys);
    benchmark::DoNotOptimize(view.redraw(editor.line(), editor.cursor(), 80));
  }
}
BENCHMARK(BM_KeyAndRedrawOnAFullLine)->Unit(benchmark::kMicrosecond);

void BM_TextColumnsOfAFullLine(benchmark::State& state) {
  const std::string line = fullLine();
  for (auto _ : state)
    benchmark::DoNotOptimize(textColumns(line, Rendition::Utf8Narrow));
}
BENCHMARK(BM_TextColumnsOfAFullLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvin

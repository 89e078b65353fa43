// Time for one key at a prompt on a full line of emoji and zero-width characters: the edit and
// the redraw, which measure every character of the line; and for the paste of a large maze's
// share code, and of the longest line, at a file prompt.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "keys/key_codes.h"
#include "lineedit/line_edit_state.h"
#include "lineedit/line_limits.h"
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

// A share code's alphabet in the proportions of a code: letters, digits, "-" and "_".
std::string codeLike(std::size_t length) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string code = "TM1-";
  for (std::size_t i = 0; code.size() < length; ++i)
    code += digits[(i * 37 + i / 7) % digits.size()];
  return code;
}

// A bracketed paste of a 276 x 276 maze's code (about 19,000 characters), key by key, then one
// redraw of the whole line as the console makes once the paste is read.
void BM_PasteOfALargeMazeCode(benchmark::State& state) {
  const std::string code = codeLike(19'000);
  for (auto _ : state) {
    LineEditState editor(Rendition::Utf8Narrow, {}, nullptr, kMaxCodeLineLength);
    editor.feed({KeyKind::PasteStart, 0});
    for (char c : code)
      editor.feed({KeyKind::Byte, static_cast<unsigned char>(c)});
    editor.feed({KeyKind::PasteEnd, 0});
    LineView view(12, Rendition::Utf8Narrow);
    benchmark::DoNotOptimize(view.redraw(editor.line(), editor.cursor(), 80));
  }
}
BENCHMARK(BM_PasteOfALargeMazeCode)->Unit(benchmark::kMillisecond);

// The longest line a file prompt takes, pasted whole and then drawn once: letters alone (a code
// line with no digit or punctuation in it), or Hangul, in UTF-8 and in code page 949.
void BM_PasteOfTheLongestLine(benchmark::State& state, Rendition rendition,
                              const std::string& character) {
  std::string text;
  while (text.size() + character.size() <= kMaxCodeLineLength)
    text += character;
  for (auto _ : state) {
    LineEditState editor(rendition, {}, nullptr, kMaxCodeLineLength);
    editor.feed({KeyKind::PasteStart, 0});
    for (char c : text)
      editor.feed({KeyKind::Byte, static_cast<unsigned char>(c)});
    editor.feed({KeyKind::PasteEnd, 0});
    LineView view(12, rendition);
    benchmark::DoNotOptimize(view.redraw(editor.line(), editor.cursor(), 80));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_PasteOfTheLongestLine, Letters, Rendition::Utf8Narrow, "a")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteOfTheLongestLine, HangulUtf8, Rendition::Utf8Narrow, "한")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteOfTheLongestLine, HangulCodePage949, Rendition::Cp949, "\xc7\xd1")
    ->Unit(benchmark::kMillisecond);

void BM_TextColumnsOfAFullLine(benchmark::State& state) {
  const std::string line = fullLine();
  for (auto _ : state)
    benchmark::DoNotOptimize(textColumns(line, Rendition::Utf8Narrow));
}
BENCHMARK(BM_TextColumnsOfAFullLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvin

// The text of one screen as a draw function writes it, line by line, before it is shown.
#include "screens/frame.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "terminal/console.h"
#include "text/character_width.h"
#include "text/glyphs.h"

namespace torvin {

namespace {

constexpr int kTabStop = 8;

}  // namespace

void Frame::centreBlock() {
  const BlockOffset offset = centredBlock(layout_);
  indent_ = offset.columns;
  printRepeated("\n", offset.rows);
}

// Lazily, at a line's first text: a line left empty keeps no trailing spaces.
void Frame::indentLine() {
  if (indent_ == 0 || column_ != 0) return;
  bytes_.append(static_cast<std::size_t>(indent_), ' ');
  column_ = indent_;
}

void Frame::print(std::string_view text) {
  if (indent_ == 0) {  // every screen but a centred block: no lines to look for
    appendRendered(bytes_, text, rendition_);
    advance(text);
    return;
  }
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? end : end + 1);
    if (line.front() != '\n') indentLine();
    appendRendered(bytes_, line, rendition_);
    advance(line);
    text.remove_prefix(line.size());
  }
}

void Frame::printf(const char* format, ...) {
  char buffer[512];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (length < 0) return;
  print(std::string_view(buffer, std::min<std::size_t>(length, sizeof buffer - 1)));
}

void Frame::printRepeated(std::string_view text, int count) {
  for (int i = 0; i < count; ++i)
    print(text);
}

void Frame::printRaw(std::string_view bytes) {
  if (!bytes.empty()) indentLine();
  bytes_.append(bytes);
  column_ += textColumns(bytes, rendition_);
}

// Every glyph of the program's text takes two columns in every rendition.
void Frame::advance(std::string_view utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\n') {
      ++row_;
      column_ = 0;
    } else if (byte == '\t') {
      column_ = (column_ / kTabStop + 1) * kTabStop;
    } else if (byte < 0x80) {
      ++column_;
    } else if ((byte & 0xC0) != 0x80) {
      column_ += 2;  // the first byte of a glyph; the bytes that go on with it add nothing
    }
  }
}

Frame frameFor(const Console& console) {
  return Frame(console.rendition(), layoutFor(console.size()));
}

void showFrame(Console& console, const Frame& frame) {
  console.clearScreen();
  console.printRaw(frame.bytes());
  if (frame.mouse()) console.reportMouse(*frame.mouse());
}

ShownScreen::ShownScreen(Console& console, FrameDrawing draw)
    : console_(console), draw_(std::move(draw)) {
  previous_ = console_.exchangeScreenDrawing([this] {
    const Frame frame = drawn();
    return DrawnScreen{frame.bytes(), frame.column()};
  });
}

ShownScreen::~ShownScreen() {
  console_.exchangeScreenDrawing(std::move(previous_));
}

void ShownScreen::show() const {
  showFrame(console_, drawn());
}

// At the console's rendition and for its terminal's size as they are now.
Frame ShownScreen::drawn() const {
  Frame frame = frameFor(console_);
  draw_(frame);
  return frame;
}

}  // namespace torvin

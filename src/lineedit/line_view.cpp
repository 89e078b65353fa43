// Draws the line being typed after its prompt, wrapping at the terminal's width.
#include "lineedit/line_view.h"

#include <algorithm>

#include "text/character_width.h"

namespace torvin {
namespace {

struct Place {
  int row;
  int column;
};

std::string moveUp(int rows) {
  return rows > 0 ? "\x1b[" + std::to_string(rows) + "A" : "";
}

// To a column of the current screen line, from wherever the cursor is on it.
std::string moveToColumn(int column) {
  return column > 0 ? "\r\x1b[" + std::to_string(column) + "C" : "\r";
}

}  // namespace

LineView::LineView(int promptColumns, Rendition rendition)
    : promptColumns_(promptColumns), rendition_(rendition) {}

std::string LineView::drawAfterPrompt(std::string_view line, std::size_t cursor, int width) {
  cursorRow_ = 0;
  return redraw(line, cursor, width);
}

std::string LineView::redraw(std::string_view line, std::size_t cursor, int width) {
  width = std::max(width, 2);
  Place place{0, promptColumns_ % width};
  Place cursorPlace = place;
  std::string out = moveUp(cursorRow_) + moveToColumn(place.column);
  for (std::size_t i = 0; i < line.size();) {
    CharacterSpan c = characterAt(line, i, rendition_);
    if (place.column + c.columns > width) {
      if (place.column < width) out += ' ';  // the wide character starts the next line
      place = {place.row + 1, 0};
    }
    if (i == cursor) cursorPlace = place;
    out += c.printable ? std::string(line.substr(i, c.length)) : "?";
    place.column += c.columns;
    i += c.length;
  }
  if (place.column >= width) {
    // The terminal waits at the right edge before it wraps; make the wrap happen
    // so the cursor's place is known.
    out += "\r\n";
    place = {place.row + 1, 0};
  }
  if (cursor >= line.size()) cursorPlace = place;
  out += "\x1b[J";  // whatever a longer line left behind
  out += moveUp(place.row - cursorPlace.row) + moveToColumn(cursorPlace.column);
  cursorRow_ = cursorPlace.row;
  return out;
}

std::string LineView::finish(std::string_view line, int width) {
  return redraw(line, line.size(), width) + "\r\n";
}

std::string LineView::shown(std::string_view line, Rendition rendition) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    CharacterSpan c = characterAt(line, i, rendition);
    out += c.printable ? std::string(line.substr(i, c.length)) : "?";
    i += c.length;
  }
  return out;
}

}  // namespace torvin

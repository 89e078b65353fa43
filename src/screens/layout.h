// Where the screens go on a terminal of a size: the form a size gets, and the places of the game's
// and the editor's maze windows.
#pragma once

#include <optional>

#include "device/terminal_size.h"

namespace torvin {

// The form every screen takes on a terminal.
enum class ScreenForm {
  Classic,   // 80 x 24, and wherever the size is unknown (a pipe, a file)
  TooSmall,  // below the smallest size a screen is laid out for: the size notice instead
  Sized,     // any other size
};

inline constexpr TerminalSize kClassicSize{80, 24};
// The smallest terminal a screen is laid out for.
inline constexpr TerminalSize kSmallestLayout{40, 20};

struct Layout {
  ScreenForm form = ScreenForm::Classic;
  TerminalSize size = kClassicSize;  // for Classic, 80 x 24 even where the size is unknown
};

// The screens as they are at 80 x 24, and wherever the size is unknown.
inline constexpr Layout kClassicLayout{};

// The layout for a terminal of this size, or of a size the terminal does not tell.
constexpr Layout layoutFor(std::optional<TerminalSize> size) {
  if (!size || *size == kClassicSize) return {};
  if (size->columns < kSmallestLayout.columns || size->rows < kSmallestLayout.rows) {
    return {ScreenForm::TooSmall, *size};
  }
  return {ScreenForm::Sized, *size};
}

// A maze window on the screen, rows and columns counted from 0. Every cell takes two columns,
// and so does each side of the frame.
struct WindowGeometry {
  int frameRow = 0;     // the screen row of the top frame
  int margin = 0;       // columns left of the left frame
  int rows = 0;         // window lines between the frames
  int columns = 0;      // cells on a window line
  int nameColumns = 0;  // that a file name may take, ellipsis included

  constexpr int firstCellColumn() const { return margin + 2; }
  // The first column right of the right frame, where a panel beside the window starts.
  constexpr int besideColumn() const { return firstCellColumn() + 2 * columns + 2; }
};

// The game screen's 19 x 19 window below two blank lines, its panel beside it.
//
// Every size draws the classic screens for now: the forms for other sizes come later, from
// these functions alone.
constexpr WindowGeometry gameGeometry(const Layout& /*layout*/) {
  return {.frameRow = 2, .margin = 3, .rows = 19, .columns = 19, .nameColumns = 19};
}

// The editor's 17 x 35 window below the size and location lines; the size screen shows the
// window that the editor opens with.
constexpr WindowGeometry editorGeometry(const Layout& /*layout*/) {
  return {.frameRow = 3, .margin = 3, .rows = 17, .columns = 35, .nameColumns = 27};
}

}  // namespace torvin

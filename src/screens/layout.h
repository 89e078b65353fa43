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

// The classic windows: each stays this size at least, in every form that has room for it.
inline constexpr int kClassicGameWindow = 19;
inline constexpr int kClassicEditorRows = 17;
inline constexpr int kClassicEditorColumns = 35;

// A terminal at least as large as the classic screen in both directions, but not exactly it:
// the maze windows grow with it, and the text screens sit in its middle.
constexpr bool isWide(const Layout& layout) {
  return layout.form == ScreenForm::Sized && layout.size.columns >= kClassicSize.columns &&
         layout.size.rows >= kClassicSize.rows;
}

// The columns and rows a classic block of text is moved by to stand in the middle of the
// terminal; none in classic.
struct BlockOffset {
  int columns = 0;
  int rows = 0;
};

constexpr BlockOffset centredBlock(const Layout& layout) {
  if (!isWide(layout)) return {};
  return {(layout.size.columns - kClassicSize.columns) / 2,
          (layout.size.rows - kClassicSize.rows) / 2};
}

// The window's cells in one direction: what the terminal has room for and the maze needs, never
// fewer than the classic window, and odd so that the marker's line and the arrows stand in the
// middle.
constexpr int windowCells(int room, int classic, int mazeCells) {
  const int oddRoom = room % 2 == 0 ? room - 1 : room;
  const int needed = mazeCells > classic ? mazeCells : classic;
  const int oddNeeded = needed % 2 == 0 ? needed + 1 : needed;
  const int cells = oddNeeded < oddRoom ? oddNeeded : oddRoom;
  return cells > classic ? cells : classic;
}

// The game screen's window below two blank lines, three columns in, its panel beside it; the
// bottom frame's line leaves one row for the win's figures. Classic: 19 x 19. On a wide terminal
// it grows up to the maze's own size, leaving the panel 40 columns at least, and the file name
// takes what the panel's line leaves.
constexpr WindowGeometry gameGeometry(const Layout& layout, int mazeRows = 0, int mazeColumns = 0) {
  WindowGeometry geometry{.frameRow = 2,
                          .margin = 3,
                          .rows = kClassicGameWindow,
                          .columns = kClassicGameWindow,
                          .nameColumns = 19};
  if (isWide(layout)) {
    geometry.rows = windowCells(layout.size.rows - 5, kClassicGameWindow, mazeRows);
    geometry.columns = windowCells((layout.size.columns - 42) / 2, kClassicGameWindow, mazeColumns);
    // The name runs to the last column but one, after "  File Name: ".
    geometry.nameColumns = layout.size.columns - 1 - (geometry.besideColumn() + 13);
  }
  return geometry;
}

// The editor's window below the size and location lines, with the question's line under it.
// Classic: 17 x 35; on a wide terminal it grows up to the maze's own size. The size screen shows
// the window that the editor opens with.
constexpr WindowGeometry editorGeometry(const Layout& layout, int mazeRows = 0,
                                        int mazeColumns = 0) {
  WindowGeometry geometry{.frameRow = 3,
                          .margin = 3,
                          .rows = kClassicEditorRows,
                          .columns = kClassicEditorColumns,
                          .nameColumns = 27};
  if (isWide(layout)) {
    geometry.rows = windowCells(layout.size.rows - 7, kClassicEditorRows, mazeRows);
    geometry.columns =
        windowCells((layout.size.columns - 10) / 2, kClassicEditorColumns, mazeColumns);
    // The size line's tabs put "File Name: " at column 40 whatever the size, the name after it.
    geometry.nameColumns = layout.size.columns - 1 - 51;
  }
  return geometry;
}

}  // namespace torvin

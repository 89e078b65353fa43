// The maze size screen, where a new maze's rows and columns are chosen before it is made.
#pragma once

namespace torvin {

class Console;

// The New Maze flow's own menu state on the size screen: `cursor` is the selected
// dimension (0 rows, 1 columns); the numbers themselves belong to the caller.
struct SizeMenu {
  explicit SizeMenu(Console& menuConsole) : console(menuConsole) {}

  // The size line with the selected number in brackets, above an empty window frame;
  // after Escape it ends with the quit question.
  void drawMazeSize(int rows, int columns);
  // Reads keys until one acts on the size or the flags; never draws, and keeps both
  // numbers within 3 to 276.
  void navigateSize(int& rows, int& columns);

  Console& console;
  int cursor = 0;
  bool entered = false;  // Enter confirmed the size
  bool escaped = false;  // from Escape until the quit question is answered no
};

}  // namespace torvin

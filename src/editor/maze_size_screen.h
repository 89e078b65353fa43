// The maze size screen, where a new maze's rows and columns are chosen before it is made.
#pragma once

namespace torvin {

class Console;
class Frame;

// The New Maze flow's own menu state on the size screen: `cursor` is the selected
// dimension (0 rows, 1 columns); the numbers themselves belong to the caller.
struct SizeMenu {
  // Applies one key to the size or the flags, keeping both numbers within 3 to 276;
  // false for a key that does nothing (read the next one).
  bool applyKey(int key, int& rows, int& columns);

  int cursor = 0;
  bool entered = false;  // Enter confirmed the size
  bool escaped = false;  // from Escape until the quit question is answered no
};

// The size line with the selected number in brackets, above the editor's window frame,
// empty; after Escape it ends with the quit question.
void drawMazeSize(Console& console, const SizeMenu& menu, int rows, int columns);
// The size screen written into a frame.
void writeMazeSize(Frame& frame, const SizeMenu& menu, int rows, int columns);

}  // namespace torvin

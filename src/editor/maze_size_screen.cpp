// The maze size screen, where a new maze's rows and columns are chosen before it is made.
#include "editor/maze_size_screen.h"

#include <algorithm>

#include "editor/maze_editor.h"
#include "keys/key_codes.h"
#include "maze/maze.h"
#include "screens/frame.h"
#include "screens/layout.h"
#include "screens/maze_window.h"
#include "terminal/console.h"

namespace torvin {

namespace {

constexpr int kSizeItems = 2;
constexpr int kBracketStep = 10;

// The brackets are extra characters, so the text after the selected number shifts as the selection
// moves.
void printNumber(Frame& frame, int number, bool selected) {
  if (selected) frame.print("[");
  frame.printf("%d", number);
  if (selected) frame.print("]");
}

}  // namespace

void drawMazeSize(Console& console, const SizeMenu& menu, int rows, int columns) {
  Frame frame = frameFor(console);
  writeMazeSize(frame, menu, rows, columns);
  showFrame(console, frame);
}

void writeMazeSize(Frame& frame, const SizeMenu& menu, int rows, int columns) {
  frame.print("\n  Maze Size: ");
  printNumber(frame, rows, menu.cursor == 0);
  frame.print(" by ");
  printNumber(frame, columns, menu.cursor == 1);
  frame.printRepeated("\n", 2);
  // The window the editor opens with, for the size chosen so far.
  const WindowGeometry opens = editorGeometry(frame.layout(), rows, columns);
  // No maze exists yet, hence 0 by 0 cells and no glyph function; only the viewport's size shapes
  // the frame.
  const MazeWindow window(0, 0, Viewport(opens.rows, opens.columns), ScrollFlags{});
  window.draw(frame, nullptr, "", nullptr, "   ");
  frame.print(menu.escaped ? "\n  Quit to Menu? (y/n) " : "\n  ");
}

bool SizeMenu::applyKey(int key, int& rows, int& columns) {
  // Bound before the switch, so each sizing key below changes the caller's selected number
  // directly.
  int& size = cursor == 0 ? rows : columns;
  switch (key) {
    case kEnter:
      entered = true;
      return true;
    // Both numbers stay as they are, so answering no resumes with the same size once the caller
    // clears this flag.
    case kEscape:
      escaped = true;
      return true;
    case kUp:
      // At the limit the number stays put, yet the key still counts as handled and the screen is
      // redrawn.
      size = std::min(size + 1, kMaxMazeSide);
      return true;
    case kDown:
      size = std::max(size - 1, kMinMazeSide);
      return true;
    case kLeft:
    case kRight:
      // With two items, one step either way lands on the other: 0 to 1, 1 to 0.
      cursor = (cursor + 1) % kSizeItems;
      return true;
    case kOpenBracket:
      // Clamped, not refused: 8 becomes 3, not -2.
      size = std::max(size - kBracketStep, kMinMazeSide);
      return true;
    case kCloseBracket:
      // 270 becomes 276, so an opening bracket afterwards gives 266, not 270.
      size = std::min(size + kBracketStep, kMaxMazeSide);
      return true;
    default:
      return false;
  }
}

}  // namespace torvin

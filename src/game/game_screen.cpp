// The game screen: the framed 19 x 19 window with its scroll arrows and the side panel.
#include <string>

#include "game/maze_game.h"
#include "screens/prompts.h"
#include "terminal/console.h"

namespace torvin {

namespace {

constexpr int kHalfFrame = 9;  // frame pieces each side of the middle glyph
constexpr int kUpperLines = 10;
constexpr int kLowerLines = 9;

const char* cellGlyph(char cell) {
  if (cell == kStartCell) return "♂";
  if (cell == kWallCell) return "■";
  return "  ";  // open, the exit and any other code
}

}  // namespace

void MazeGame::drawGame() {
  console.clearScreen();
  drawTopFrame();
  drawWindowLines();
  drawBottomFrame();
  if (escaped) console.print("  Quit to Menu? (y/n) ");
}

void MazeGame::drawTopFrame() {
  console.print("\n\n   ┌");
  printRepeated(console, "─", kHalfFrame);
  console.print(viewport.top > 0 ? "△" : "─");
  printRepeated(console, "─", kHalfFrame);
  console.print("┐  Developer: The TORVIN team\n");
}

// A maze smaller than the window sits in its middle: a window line shows a maze
// row only from the line where the maze's rows, centred, begin.
void MazeGame::drawWindowLines() {
  int offset = scrollFlags.any() ? cellIndex(viewport.top, viewport.left) : 0;
  for (int line = 0; line < kUpperLines; ++line) {
    bool leftArrow = line == kUpperLines - 1 && viewport.left > 0;
    console.print(leftArrow ? "   ◁" : "   │");
    if (rows >= kGameWindow - 2 * line) {
      drawMazeRow(offset);
    } else {
      drawBlankRow();
    }
    drawPanel(line);
  }
  for (int line = 1; line <= kLowerLines; ++line) {
    console.print("   │");
    if (rows >= 2 * line) {
      drawMazeRow(offset);
    } else {
      drawBlankRow();
    }
    console.print("│\n");
  }
}

void MazeGame::drawMazeRow(int& offset) {
  int margin = centringMargin(columns, kGameWindow);
  int shown = scrollFlags.columns ? kGameWindow : columns;
  std::string body;
  body.reserve(std::size_t{2} * 3 * kGameWindow);
  for (int i = 0; i < margin; ++i)
    body += "  ";
  for (int i = 0; i < shown; ++i)
    body += cellGlyph(grid[static_cast<std::size_t>(offset) + static_cast<std::size_t>(i)]);
  for (int i = margin + shown; i < kGameWindow; ++i)
    body += "  ";
  console.print(body);
  offset += columns;
}

void MazeGame::drawBlankRow() {
  printRepeated(console, "  ", kGameWindow);
}

void MazeGame::drawPanel(int line) {
  switch (line) {
    case 0:
      console.print("│  E-mail: see README\n");
      break;
    case 2:
      console.print("│  File Name: ");
      console.printRaw(fileName);
      console.print("\n");
      break;
    case 4:
      console.printf("│  Maze Size: %d by %d\n", rows, columns);
      break;
    case 5:
      console.printf("│  Location: X= %d, Y= %d\n", playerColumn(), playerRow());
      break;
    case 6:
      console.printf("│  Total Moves: %d\n", moves);
      break;
    case kUpperLines - 1:
      console.print(viewport.right < columns - 1 ? "▷\n" : "│\n");
      break;
    default:
      console.print("│\n");
      break;
  }
}

void MazeGame::drawBottomFrame() {
  console.print("   └");
  printRepeated(console, "─", kHalfFrame);
  console.print(viewport.bottom < rows - 1 ? "▽" : "─");
  printRepeated(console, "─", kHalfFrame);
  console.print("┘");
}

}  // namespace torvin

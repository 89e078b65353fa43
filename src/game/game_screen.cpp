// The game screen: the framed 19 x 19 window with its scroll arrows and the side panel.
#include "game/game_screen.h"

#include <string>

#include "game/maze_game.h"
#include "screens/prompts.h"
#include "terminal/console.h"
#include "text/display_name.h"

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

void drawTopFrame(Console& console, const MazeGame& game) {
  console.print("\n\n   ┌");
  printRepeated(console, "─", kHalfFrame);
  console.print(game.viewport.top > 0 ? "△" : "─");
  printRepeated(console, "─", kHalfFrame);
  console.print("┐  Developer: The TORVIN team\n");
}

void drawMazeRow(Console& console, const MazeGame& game, int& offset) {
  int margin = centringMargin(game.columns, kGameWindow);
  int shown = game.scrollFlags.columns ? kGameWindow : game.columns;
  std::string body;
  body.reserve(std::size_t{2} * 3 * kGameWindow);
  for (int i = 0; i < margin; ++i)
    body += "  ";
  for (int i = 0; i < shown; ++i)
    body += cellGlyph(game.grid[static_cast<std::size_t>(offset) + static_cast<std::size_t>(i)]);
  for (int i = margin + shown; i < kGameWindow; ++i)
    body += "  ";
  console.print(body);
  offset += game.columns;
}

void drawBlankRow(Console& console) {
  printRepeated(console, "  ", kGameWindow);
}

void drawPanel(Console& console, const MazeGame& game, int line) {
  switch (line) {
    case 0:
      console.print("│  E-mail: see README\n");
      break;
    case 2:
      console.print("│  File Name: ");
      console.printRaw(displayName(game.source, kGameNameColumns, console.rendition()));
      console.print("\n");
      break;
    case 4:
      console.printf("│  Maze Size: %d by %d\n", game.rows, game.columns);
      break;
    case 5:
      console.printf("│  Location: X= %d, Y= %d\n", game.playerColumn(), game.playerRow());
      break;
    case 6:
      console.printf("│  Total Moves: %d\n", game.moves);
      break;
    case kUpperLines - 1:
      console.print(game.viewport.right < game.columns - 1 ? "▷\n" : "│\n");
      break;
    default:
      console.print("│\n");
      break;
  }
}

// A maze smaller than the window sits in its middle: a window line shows a maze
// row only from the line where the maze's rows, centred, begin.
void drawWindowLines(Console& console, const MazeGame& game) {
  int offset = game.scrollFlags.any() ? game.cellIndex(game.viewport.top, game.viewport.left) : 0;
  for (int line = 0; line < kUpperLines; ++line) {
    bool leftArrow = line == kUpperLines - 1 && game.viewport.left > 0;
    console.print(leftArrow ? "   ◁" : "   │");
    if (game.rows >= kGameWindow - 2 * line) {
      drawMazeRow(console, game, offset);
    } else {
      drawBlankRow(console);
    }
    drawPanel(console, game, line);
  }
  for (int line = 1; line <= kLowerLines; ++line) {
    console.print("   │");
    if (game.rows >= 2 * line) {
      drawMazeRow(console, game, offset);
    } else {
      drawBlankRow(console);
    }
    console.print("│\n");
  }
}

void drawBottomFrame(Console& console, const MazeGame& game) {
  console.print("   └");
  printRepeated(console, "─", kHalfFrame);
  console.print(game.viewport.bottom < game.rows - 1 ? "▽" : "─");
  printRepeated(console, "─", kHalfFrame);
  console.print("┘");
}

}  // namespace

void drawGame(Console& console, const MazeGame& game) {
  console.clearScreen();
  drawTopFrame(console, game);
  drawWindowLines(console, game);
  drawBottomFrame(console, game);
  if (game.escaped) console.print("  Quit to Menu? (y/n) ");
}

}  // namespace torvin

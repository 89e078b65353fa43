// The game screen: the framed 19 x 19 window with its scroll arrows and the side panel.
#include "game/game_screen.h"

#include "game/maze_game.h"
#include "screens/maze_window.h"
#include "terminal/console.h"
#include "text/display_name.h"

namespace torvin {

namespace {

const char* cellGlyph(char cell) {
  if (cell == kStartCell) return "♂";
  if (cell == kWallCell) return "■";
  return "  ";  // open, the exit and any other code
}

// Beside the upper window lines, after the right frame.
void drawPanel(Console& console, const MazeGame& game, int line) {
  switch (line) {
    case 0:
      console.print("  E-mail: see README");
      break;
    case 2:
      console.print("  File Name: ");
      console.printRaw(displayName(game.source, kGameNameColumns, console.rendition()));
      break;
    case 4:
      console.printf("  Maze Size: %d by %d", game.rows, game.columns);
      break;
    case 5:
      console.printf("  Location: X= %d, Y= %d", game.playerColumn(), game.playerRow());
      break;
    case 6:
      console.printf("  Total Moves: %d", game.moves);
      break;
    default:
      break;
  }
}

}  // namespace

void drawGame(Console& console, const MazeGame& game) {
  console.clearScreen();
  console.print("\n\n");
  const MazeWindow window(game.rows, game.columns, game.viewport, game.scrollFlags);
  window.draw(
      console, [&game](int cell) { return cellGlyph(game.grid[static_cast<std::size_t>(cell)]); },
      "  Developer: The TORVIN team", [&](int line) { drawPanel(console, game, line); }, "   ");
  if (game.escaped) console.print("  Quit to Menu? (y/n) ");
}

}  // namespace torvin

// The game screen: the framed 19 x 19 window with its scroll arrows and the side panel.
#include "game/game_screen.h"

#include "game/maze_game.h"
#include "screens/frame.h"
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
void drawPanel(Frame& frame, const MazeGame& game, int line) {
  switch (line) {
    case 0:
      frame.print("  E-mail: see README");
      break;
    case 2:
      frame.print("  File Name: ");
      frame.printRaw(displayName(game.source,
                                 gameGeometry(frame.layout(), game.rows, game.columns).nameColumns,
                                 frame.rendition()));
      break;
    case 4:
      frame.printf("  Maze Size: %d by %d", game.rows, game.columns);
      break;
    case 5:
      frame.printf("  Location: X= %d, Y= %d", game.playerColumn(), game.playerRow());
      break;
    case 6:
      frame.printf("  Total Moves: %d", game.moves);
      break;
    default:
      break;
  }
}

}  // namespace

void drawGame(Console& console, const MazeGame& game) {
  Frame frame = frameFor(console);
  writeGame(frame, game);
  showFrame(console, frame);
}

void writeGame(Frame& frame, const MazeGame& game, std::string_view winSummary) {
  frame.print("\n\n");
  const MazeWindow window(game.rows, game.columns, game.viewport, game.scrollFlags);
  window.draw(
      frame, [&game](int cell) { return cellGlyph(game.grid[static_cast<std::size_t>(cell)]); },
      "  Developer: The TORVIN team", [&](int line) { drawPanel(frame, game, line); }, "   ");
  if (game.escaped) frame.print("  Quit to Menu? (y/n) ");
  if (!winSummary.empty()) {
    // Right after the bottom frame's corner; the cursor rests on the next line, where the
    // figures of the game follow.
    frame.print("  Congratulation! You find exit!\n  ");
    frame.print(winSummary);
  }
}

}  // namespace torvin

// The play loop that every game runs, built-in or custom, from its first screen to a win or a quit.
#include "game/play_game.h"

#include "game/game_screen.h"
#include "game/maze_game.h"
#include "game/win_summary.h"
#include "screens/prompts.h"
#include "terminal/console.h"

namespace torvin {

namespace {

// Keys the game does not act on are read past without a redraw.
void movePlayer(Console& console, MazeGame& game) {
  for (;;) {
    if (game.applyKey(console.readKey())) return;
  }
}

}  // namespace

GameEnd playGame(Console& console, MazeGame& game) {
  return playGame(console, game, [&console] { return console.activeTime(); });
}

// The time counts from the key of the first move to the key that reaches the exit;
// the quit question stands outside it, from the Escape to the answer.
GameEnd playGame(Console& console, MazeGame& game, const ActiveTimeSource& clock) {
  PlayStopwatch stopwatch(clock);
  drawGame(console, game);
  while (!game.won()) {
    movePlayer(console, game);
    if (game.moves > 0) stopwatch.run();
    if (game.escaped) {
      stopwatch.hold();
      drawGame(console, game);  // now ends with the quit question
      if (readYesNo(console)) return GameEnd::Quit;
      game.escaped = false;
      if (game.moves > 0) stopwatch.run();
    }
    drawGame(console, game);
  }
  stopwatch.hold();
  // Stands right after the bottom frame's corner; the cursor rests on the next line,
  // where the figures of the game follow.
  console.print("  Congratulation! You find exit!\n  ");
  console.print(winSummary(game.moves, game.shortestWay, stopwatch.counted()));
  waitForEnter(console);
  return GameEnd::Won;
}

}  // namespace torvin

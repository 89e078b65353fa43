// The play loop that every game runs, built-in or custom, from its first screen to a win or a quit.
#include "game/play_game.h"

#include "game/maze_game.h"
#include "game/play_stopwatch.h"
#include "game/win_summary.h"
#include "screens/prompts.h"
#include "terminal/console.h"

namespace torvin {

namespace {

// Keys the game does not act on are read past without a redraw.
void movePlayer(MazeGame& game) {
  for (;;) {
    if (game.applyKey(game.console.readKey())) return;
  }
}

}  // namespace

// The time counts from the key of the first move to the key that reaches the exit;
// the quit question stands outside it, from the Escape to the answer.
GameEnd playGame(MazeGame& game) {
  PlayStopwatch stopwatch(game.clock);
  game.drawGame();
  while (game.position != game.exit) {
    movePlayer(game);
    if (game.moves > 0) stopwatch.run();
    if (game.escaped) {
      stopwatch.hold();
      game.drawGame();  // now ends with the quit question
      if (readYesNo(game.console)) return GameEnd::Quit;
      game.escaped = false;
      if (game.moves > 0) stopwatch.run();
    }
    game.drawGame();
  }
  stopwatch.hold();
  // Stands right after the bottom frame's corner; the cursor rests on the next line,
  // where the figures of the game follow.
  game.console.print("  Congratulation! You find exit!\n  ");
  game.console.print(winSummary(game.moves, game.shortestWay, stopwatch.counted()));
  game.waitForEnter();
  return GameEnd::Won;
}

}  // namespace torvin

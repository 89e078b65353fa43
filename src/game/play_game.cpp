// The play loop that every game runs, built-in or custom, from its first screen to a win or a quit.
#include "game/play_game.h"

#include <string>

#include "game/game_screen.h"
#include "game/maze_game.h"
#include "game/win_summary.h"
#include "screens/frame.h"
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
  std::string summary;  // once the game is won
  const ShownScreen screen(console, [&](Frame& frame) {
    game.fitWindow(frame.layout());
    writeGame(frame, game, summary);
  });
  screen.show();
  while (!game.won()) {
    movePlayer(console, game);
    if (game.moves > 0) stopwatch.run();
    if (game.escaped) {
      stopwatch.hold();
      screen.show();  // now ends with the quit question
      if (readYesNo(console)) return GameEnd::Quit;
      game.escaped = false;
      if (game.moves > 0) stopwatch.run();
    }
    screen.show();
  }
  stopwatch.hold();
  summary = winSummary(game.moves, game.shortestWay, stopwatch.counted());
  screen.show();
  waitForEnter(console);
  return GameEnd::Won;
}

}  // namespace torvin

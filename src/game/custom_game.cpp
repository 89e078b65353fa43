// The Custom Game flow and the play loop that any loaded game runs, from the first screen to win or
// quit.
#include "game/custom_game.h"

#include <optional>
#include <utility>

#include "game/maze_game.h"
#include "game/play_stopwatch.h"
#include "game/win_summary.h"
#include "screens/file_prompt.h"
#include "screens/prompts.h"
#include "terminal/console.h"

namespace torvin {

// The time counts from the key of the first move to the key that reaches the exit;
// the quit question stands outside it, from the Escape to the answer.
GameEnd playGame(MazeGame& game) {
  PlayStopwatch stopwatch(game.clock);
  game.drawGame();
  while (game.position != game.exit) {
    game.movePlayer();
    if (game.moves > 0) stopwatch.run();
    if (game.escaped == 1) {
      stopwatch.hold();
      game.drawGame();  // now ends with the quit question
      if (readYesNo(game.console)) return GameEnd::Quit;
      game.escaped = 0;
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

void runCustomGame(Console& console, std::string_view version, int& done) {
  std::optional<ChosenMaze> chosen = askForMazeFile(console, version, unplayableReason);
  if (!chosen) {
    done = 1;
    return;
  }
  MazeGame game(console);
  game.loadMaze(chosen->path, std::move(chosen->maze));  // the check above made it playable
  if (playGame(game) == GameEnd::Quit) done = 1;
}

}  // namespace torvin

// The Custom Game flow: the file prompt, then the game of the maze chosen there.
#include "game/custom_game.h"

#include <optional>
#include <utility>

#include "game/maze_game.h"
#include "game/play_game.h"
#include "maze/border.h"
#include "screens/file_prompt.h"
#include "screens/prompt_histories.h"

namespace torvin {

Done runCustomGame(Console& console, std::string_view version, PromptHistories& histories) {
  std::optional<ChosenMaze> chosen =
      askForMazeFile(console, histories.paths, version, unplayableReason);
  if (!chosen) return Done::ShowYourMenuAgain;
  return playChosenMaze(console, std::move(*chosen));
}

Done playChosenMaze(Console& console, ChosenMaze chosen) {
  MazeGame game;
  // Nothing to play without a start or an exit: back to the menu, as if never chosen.
  if (!game.loadMaze(chosen.path, std::move(chosen.maze))) return Done::ShowYourMenuAgain;
  return playGame(console, game) == GameEnd::Won ? Done::UnwindToMainMenu : Done::ShowYourMenuAgain;
}

}  // namespace torvin

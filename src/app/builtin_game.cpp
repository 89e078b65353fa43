// The Built-in Game: a freshly generated maze of the chosen level, played like any other.
#include "app/builtin_game.h"

#include "game/maze_game.h"
#include "mazegen/maze_generator.h"

namespace torvin {

GameEnd playBuiltInLevel(Console& console, int level, std::uint64_t seed) {
  MazeGame game;
  // A generated maze always has its start and exit on the border.
  game.loadMaze(levelName(level), generateMaze(level, seed));
  return playGame(console, game);
}

}  // namespace torvin

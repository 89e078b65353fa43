// The program's own maze codecs for the page's scripts: share codes and text grids to and from
// maze files, in a module of their own that works while the program waits for a key.
#include <emscripten.h>

#include <cstddef>
#include <string>

#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "mazetext/text_grid.h"

namespace {

std::string input;   // what the script put in for the next call
std::string answer;  // the last call's bytes or reason, kept until the next call

int answerWith(const torvin::Result<std::string>& result) {
  answer = result.ok() ? result.value() : result.reason();
  return result.ok() ? 1 : 0;
}

}  // namespace

// Each call takes the input and answers 1 with the bytes made, or 0 with the reason (one line,
// in the program's words).
extern "C" {

// Room for `size` bytes of input, to be filled before the next call.
EMSCRIPTEN_KEEPALIVE char* torvin_codecs_input(int size) {
  input.assign(static_cast<std::size_t>(size), '\0');
  return input.data();
}

EMSCRIPTEN_KEEPALIVE const char* torvin_codecs_answer() {
  return answer.data();
}

EMSCRIPTEN_KEEPALIVE int torvin_codecs_answer_size() {
  return static_cast<int>(answer.size());
}

// A maze file's bytes to its share code.
EMSCRIPTEN_KEEPALIVE int torvin_codecs_code_of_file() {
  return answerWith(torvin::encodeShareCode(input));
}

// A share code, or a link that ends in one, to the maze file's bytes.
EMSCRIPTEN_KEEPALIVE int torvin_codecs_file_of_code() {
  const torvin::Result<torvin::SharedMaze> shared = torvin::decodeShareCode(input);
  if (!shared.ok()) return answerWith(shared.failure());
  return answerWith(shared.value().file);
}

// A maze file's bytes as they are, when the game reads them as a maze.
EMSCRIPTEN_KEEPALIVE int torvin_codecs_maze_file() {
  const torvin::Result<torvin::Maze> maze = torvin::decodeMaze(input);
  if (!maze.ok()) return answerWith(maze.failure());
  return answerWith(input);
}

// A text grid to a maze file's bytes, as a save writes them now.
EMSCRIPTEN_KEEPALIVE int torvin_codecs_file_of_text_grid() {
  const torvin::Result<torvin::Maze> maze = torvin::decodeTextGrid(input);
  if (!maze.ok()) return answerWith(maze.failure());
  return answerWith(
      torvin::mazeFileText(maze.value().rows, maze.value().columns, maze.value().grid));
}
}

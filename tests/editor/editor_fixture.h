// Editors built from pictures of their grids, for the editor's tests.
#pragma once

#include <string>
#include <vector>

#include "editor/maze_editor.h"
#include "mazefile/maze.h"
#include "screens/file_prompt.h"
#include "support/maze_rows.h"

namespace torvin::testing {

// A maze of walls with the given cells set to code.
inline Maze wallMaze(int rows, int columns) {
  Maze maze{rows, columns, std::vector<char>(static_cast<std::size_t>(rows) * columns, kWallCell)};
  return maze;
}

inline void setCell(Maze& maze, int row, int column, char code) {
  maze.grid.at(static_cast<std::size_t>(row) * maze.columns + column) = code;
}

inline std::vector<std::string> pictureOf(const MazeEditor& editor) {
  std::vector<std::string> picture;
  for (int row = 0; row < editor.rows; ++row) {
    picture.emplace_back(editor.grid.begin() + row * editor.columns,
                         editor.grid.begin() + (row + 1) * editor.columns);
  }
  return picture;
}

inline void loadPicture(MazeEditor& editor, const std::vector<std::string>& picture,
                        const std::string& path = "maze.mz") {
  editor.setUpMaze(ChosenMaze{path, mazeFromRows(picture)});
}

}  // namespace torvin::testing

// Editors built from pictures of their grids, for the editor's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/maze_editor.h"
#include "maze/maze.h"
#include "screens/file_prompt.h"
#include "support/maze_rows.h"

namespace torvin::testing {

using Picture = std::vector<std::string>;

inline constexpr Placement kNothingPlaced{};
inline constexpr Placement kStartPlaced{.start = true};
inline constexpr Placement kExitPlaced{.exit = true};
inline constexpr Placement kBothPlaced{.start = true, .exit = true};

// A maze of walls with the given cells set to code.
inline Maze wallMaze(int rows, int columns) {
  Maze maze{rows, columns, std::vector<char>(static_cast<std::size_t>(rows) * columns, kWallCell)};
  return maze;
}

inline void setCell(Maze& maze, int row, int column, char code) {
  maze.grid.at(static_cast<std::size_t>(row) * maze.columns + column) = code;
}

inline Picture pictureOf(const MazeEditor& editor) {
  Picture picture;
  for (int row = 0; row < editor.rows; ++row) {
    picture.emplace_back(editor.grid.begin() + row * editor.columns,
                         editor.grid.begin() + (row + 1) * editor.columns);
  }
  return picture;
}

inline void loadPicture(MazeEditor& editor, const Picture& picture,
                        const std::string& path = "maze.mz") {
  editor.setUpMaze(ChosenMaze{path, mazeFromRows(picture)});
}

// An editor on a maze picture with the cursor at (row, column). press() hands keys to
// applyKey, each of which must be a command.
struct Editing {
  explicit Editing(const Picture& picture, int row = 0, int column = 0) {
    loadPicture(editor, picture);
    editor.cursor = editor.cellIndex(row, column);
  }
  void press(const std::string& keys) {
    for (char key : keys)
      EXPECT_TRUE(editor.applyKey(key)) << key;
  }
  MazeEditor editor;
};

}  // namespace torvin::testing

// The grid of one maze and its cell codes, shared by the file format, the game and the editor.
#pragma once

#include <vector>

namespace torvin {

inline constexpr char kOpenCell = '0';
inline constexpr char kWallCell = '1';
inline constexpr char kStartCell = '#';    // in files; in the game the player's marker
inline constexpr char kEditorStart = 's';  // editor only
inline constexpr char kEditorExit = 'e';   // editor only

inline constexpr int kMinMazeSide = 3;
inline constexpr int kMaxMazeSide = 276;

// rows x columns one-byte cell codes, row-major: cell (r, c) is at r * columns + c.
struct Maze {
  int rows = 0;
  int columns = 0;
  std::vector<char> grid;
};

}  // namespace torvin

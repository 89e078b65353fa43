// The edit state of one maze: its grid, the edit cursor, the window on it and the placed start and
// exit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "editor/placement.h"
#include "maze/viewport.h"
#include "screens/layout.h"

namespace torvin {

struct BorderCells;
struct MouseEvent;
struct ChosenMaze;

inline constexpr int kEditorWindowRows = editorGeometry(kClassicLayout).rows;
inline constexpr int kEditorWindowColumns = editorGeometry(kClassicLayout).columns;

inline constexpr int kNoCell = -1;

// Plain state: keys and mouse events change it, and the editor screen draws it on a console
// of its own. Start and exit live only on border cells, at most one of each, and `placed`
// says exactly which of them the grid holds; every command keeps it so.
struct MazeEditor {
  // A new maze: mazeRows x mazeColumns walls, the cursor on the top-left corner.
  void setUpMaze(int mazeRows, int mazeColumns);
  // A maze read from a file: its border "#" becomes the start "s" under the cursor and
  // its last open border cell the exit "e"; a file lacking either opens without it.
  void setUpMaze(const ChosenMaze& chosen);

  int cellIndex(int row, int column) const { return row * columns + column; }
  bool isBorder(int index) const;

  // Applies one key; false for a key that is no command (read the next one).
  bool applyKey(int key);
  // Applies one mouse event; false when it changes nothing on screen.
  bool applyMouse(const MouseEvent& event);

  // The maze cell that the editor screen draws at a screen position (column and row from
  // 0), if any, where the last screen drawn put its window.
  std::optional<int> cellAt(int screenColumn, int screenRow) const;
  // The window as large as the editor screen has room for on that terminal, centred on the
  // cursor when its size changes; the mouse then finds the cells where that window shows them.
  void fitWindow(const Layout& layout);

  Viewport viewport{kEditorWindowRows, kEditorWindowColumns};
  WindowGeometry window = editorGeometry(kClassicLayout);  // where the screen drew the window
  ScrollFlags scrollFlags;
  std::string path;  // the file a loaded maze came from; "" for a new maze
  Placement placed;
  bool fastMode = false;  // the arrows move the cursor ten cells at a time
  std::vector<char> grid;
  int cursor = 0;
  bool escaped = false;  // from Escape until the quit question is answered no
  int rows = 3;
  int columns = 3;
  EditHistory history;  // the grid commands since the maze was opened

 private:
  void markStartAndExit(const BorderCells& border);
  void placeFirstWindow();
  void writeCell(int index, char value);
  void toggleCell();
  char toggledBorderCell(char cell);
  void applyBrush(int key);
  void moveCursor(int key);
  bool stepHistory(bool forward);
  bool startStroke(int cell);
  bool continueStroke(int cell);
  void endStroke();
  bool wheel(int rowStep);

  // A left-button stroke: from its press to its release, one step of the history.
  bool stroking_ = false;
  char strokeValue_ = 0;         // what the stroke paints; 0 when it began on the border
  int strokeReached_ = kNoCell;  // the maze cell of the stroke's last report
};

}  // namespace torvin

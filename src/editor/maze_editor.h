// The edit state of one maze: its grid, the edit cursor, the window on it and the placed start and
// exit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/edit_history.h"
#include "editor/placement.h"
#include "maze/viewport.h"

namespace torvin {

class Console;
struct BorderCells;
struct MouseEvent;
struct ChosenMaze;

inline constexpr int kEditorWindowRows = 17;
inline constexpr int kEditorWindowColumns = 35;
inline constexpr int kEditorNameColumns = 27;  // widest file name on the size line

inline constexpr int kNoCell = -1;

// Only a maze loaded from a file has a name to show.
enum class ShowFileName : bool { No, Yes };

// Start and exit live only on border cells, at most one of each, and `placed` says
// exactly which of them the grid holds; every command keeps it so.
struct MazeEditor {
  explicit MazeEditor(Console& console);

  // A new maze: mazeRows x mazeColumns walls, the cursor on the top-left corner.
  void setUpMaze(int mazeRows, int mazeColumns);
  // A maze read from a file: its border "#" becomes the start "s" under the cursor and
  // its last open border cell the exit "e"; a file lacking either opens without it.
  void setUpMaze(const ChosenMaze& chosen);

  int cellIndex(int row, int column) const { return row * columns + column; }
  bool isBorder(int index) const;

  // Reads keys and mouse events until an editor command, applies it and returns
  // without drawing.
  void editKey();
  // Applies one key; false for a key that is no command (read the next one).
  bool applyKey(int key);
  // Applies one mouse event; false when it changes nothing on screen.
  bool applyMouse(const MouseEvent& event);

  // The maze cell drawn at a screen position (column and row from 0), if any.
  std::optional<int> cellAt(int screenColumn, int screenRow) const;

  // The whole editor screen.
  void drawEditor(ShowFileName showFileName) const;

  Console& console;
  Viewport viewport{kEditorWindowRows, kEditorWindowColumns};
  ScrollFlags scrollFlags;
  std::string fileName;  // display name, already in the terminal's encoding
  Placement placed;
  bool fastMode = false;  // the arrows move the cursor ten cells at a time
  std::vector<char> grid;
  int cursor = 0;
  int exit = kNoCell;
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
  std::string windowLine(int& offset) const;

  // A left-button stroke: from its press to its release, one step of the history.
  bool stroking_ = false;
  char strokeValue_ = 0;  // what the stroke paints; 0 when it began on the border
};

}  // namespace torvin

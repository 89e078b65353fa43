// The editor's mouse: which cell is under a screen position, and what presses, drags and the wheel
// do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/editor_screen.h"
#include "editor/maze_flows.h"
#include "keys/mouse_event.h"
#include "support/screen_text.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

using testing::loadPicture;
using testing::pictureOf;
using testing::ScriptedConsole;
using Picture = std::vector<std::string>;

// Checks MazeEditor's mouse handling in two stages. The first tests compare cellAt with expected
// cells and with the place where drawEditor really puts the cursor's glyph, so the hit test and
// the drawing must agree. The later ones feed events to applyMouse, mostly through MouseEditing,
// or as terminal reports through editKey, then look at the grid, cursor, window and history.
// Screen positions count from 0 and come as column then row, while cells are row then column. A
// maze must be set up before the cursor is placed, because the cell index and the window both
// depend on its size.
void placeCursor(MazeEditor& editor, int row, int column) {
  editor.cursor = editor.cellIndex(row, column);
  editor.viewport.recentreOn(editor.cursor, editor.rows, editor.columns);
}

struct Cell {
  int row, column;
  // Lets EXPECT_EQ compare cells inside std::optional and std::vector.
  bool operator==(const Cell&) const = default;
};

// Turns the row-major index from cellAt back into a row and column, so a failure points to a cell.
// With 50 columns, index 1115 is row 22, column 15. A position off the maze stays nullopt.
std::optional<Cell> cellUnder(const MazeEditor& editor, int column, int row) {
  std::optional<int> index = editor.cellAt(column, row);
  if (!index) return std::nullopt;
  return Cell{*index / editor.columns, *index % editor.columns};
}

TEST(MouseEditingTest, ScreenPositionsMapToTheCellsDrawnThere) {
  struct Case {
    const char* name;
    int rows, columns;
    Cell cursor;  // the window follows it
    int screenColumn, screenRow;
    std::optional<Cell> cell;
  };
  // The window shows 17 rows of 35 cells, each two screen columns wide, with its first cell at
  // column 5, row 4. A smaller maze is centred: 3 columns leave 32 spare cells, 16 of them on the
  // left, so it starts at 5 + 2 * 16 = 37. A larger one scrolls: with the cursor at (30, 40) in 40
  // x 50, the top is 30 - 8 = 22 and the left is 40 - 17 = 23, held to 50 - 35 = 15.
  const Case cases[] = {
      {"3x3 top-left, first column", 3, 3, {0, 0}, 37, 11, Cell{0, 0}},
      {"3x3 top-left, second column", 3, 3, {0, 0}, 38, 11, Cell{0, 0}},
      {"3x3 bottom-right", 3, 3, {0, 0}, 42, 13, Cell{2, 2}},
      {"3x3 left margin", 3, 3, {0, 0}, 36, 11, std::nullopt},
      {"3x3 right margin", 3, 3, {0, 0}, 43, 13, std::nullopt},
      {"3x3 blank line above", 3, 3, {0, 0}, 37, 10, std::nullopt},
      {"3x3 blank line below", 3, 3, {0, 0}, 37, 14, std::nullopt},
      {"4x4 even: the extra blanks go first", 4, 4, {0, 0}, 37, 11, Cell{0, 0}},
      {"4x4 last row", 4, 4, {0, 0}, 43, 14, Cell{3, 3}},
      {"5x7", 5, 7, {0, 0}, 35, 10, Cell{0, 1}},
      {"17x35 first cell", 17, 35, {0, 0}, 5, 4, Cell{0, 0}},
      {"17x35 last cell", 17, 35, {0, 0}, 74, 20, Cell{16, 34}},
      {"left frame", 17, 35, {0, 0}, 4, 4, std::nullopt},
      {"right frame", 17, 35, {0, 0}, 75, 20, std::nullopt},
      {"top frame", 17, 35, {0, 0}, 5, 3, std::nullopt},
      {"bottom frame", 17, 35, {0, 0}, 5, 21, std::nullopt},
      {"status line", 17, 35, {0, 0}, 20, 2, std::nullopt},
      {"far right of the screen", 17, 35, {0, 0}, 79, 10, std::nullopt},
      {"40x50 scrolled, window corner", 40, 50, {30, 40}, 5, 4, Cell{22, 15}},
      {"40x50 scrolled, far corner", 40, 50, {30, 40}, 74, 20, Cell{38, 49}},
      {"40x50 scrolled, middle", 40, 50, {30, 40}, 40, 12, Cell{30, 32}},
      {"276x276 scrolled", 276, 276, {200, 100}, 40, 12, Cell{200, 100}},
      {"276x276 scrolled, corner", 276, 276, {200, 100}, 6, 4, Cell{192, 83}},
      {"30x20 rows scroll, columns centred", 30, 20, {20, 5}, 21, 4, Cell{12, 0}},
      {"30x20 columns margin", 30, 20, {20, 5}, 20, 4, std::nullopt},
      {"10x50 columns scroll, rows centred", 10, 50, {5, 40}, 5, 8, Cell{0, 15}},
      {"10x50 line above", 10, 50, {5, 40}, 5, 7, std::nullopt},
  };
  for (const Case& c : cases) {
    MazeEditor editor;
    editor.setUpMaze(c.rows, c.columns);
    placeCursor(editor, c.cursor.row, c.cursor.column);
    EXPECT_EQ(cellUnder(editor, c.screenColumn, c.screenRow), c.cell) << c.name;
  }
}

// The terminal's columns of a drawn line: in code page 949 a byte of 128 or more
// starts a two-column character; in UTF-8 the full-width letters take two columns,
// the other glyphs one when drawn narrow (the program pads them) and two when wide.
int displayColumn(const std::string& line, std::size_t byteOffset, Rendition rendition) {
  int column = 0;
  // The offset must fall on the start of a character, since the loop steps over whole characters
  // and would otherwise run past it.
  for (std::size_t i = 0; i < byteOffset;) {
    const unsigned char lead = static_cast<unsigned char>(line[i]);
    if (lead < 0x80) {
      column += 1;
      i += 1;
    } else if (rendition == Rendition::Cp949) {
      column += 2;
      i += 2;
    } else {
      const bool fullWidth = lead == 0xEF;  // U+FF01 to U+FF5E
      // The lead byte gives the length of a UTF-8 sequence: "●" starts with 0xE2, so three bytes
      // are skipped for one or two columns.
      i += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      column += fullWidth || rendition == Rendition::Utf8Wide ? 2 : 1;
    }
  }
  return column;
}

// Where the cursor's glyph is drawn, in every rendition, is where the mouse finds it.
// On a wide terminal the hit test follows the window the screen drew last: its first cell where
// the classic one's is, its last one further right and down.
TEST(MouseEditingTest, TheCellsAreFoundInTheWindowOfTheLastDraw) {
  MazeEditor editor;
  editor.setUpMaze(275, 275);
  placeCursor(editor, 100, 100);
  editor.fitWindow(layoutFor(TerminalSize{120, 40}));
  ASSERT_EQ(editor.window.rows, 33);
  ASSERT_EQ(editor.window.columns, 55);
  const Cell topLeft{100 - 16, 100 - 27};
  EXPECT_EQ(cellUnder(editor, 5, 4), topLeft);
  EXPECT_EQ(cellUnder(editor, 5 + 2 * 54 + 1, 4 + 32),
            (Cell{topLeft.row + 32, topLeft.column + 54}));
  EXPECT_EQ(cellUnder(editor, 5 + 2 * 55, 4), std::nullopt);  // the right frame
  EXPECT_EQ(cellUnder(editor, 5, 4 + 33), std::nullopt);      // the bottom frame

  editor.fitWindow(layoutFor(TerminalSize{80, 24}));
  EXPECT_EQ(cellUnder(editor, 74, 20), (Cell{100 - 8 + 16, 100 - 17 + 34}));
  EXPECT_EQ(cellUnder(editor, 76, 20), std::nullopt);
}

// Where the cursor's glyph is drawn, in every rendition, is where the mouse finds it.
TEST(MouseEditingTest, TheCursorIsFoundWhereEachRenditionDrawsIt) {
  struct Case {
    int rows, columns;
    Cell cursor;
  };
  // The sizes cover mazes that fit, that scroll both ways and that scroll one way only, with
  // several cursors at an edge where the window can't centre on them.
  const Case cases[] = {{3, 3, {1, 1}},     {5, 7, {4, 6}},    {17, 35, {16, 0}},
                        {40, 50, {30, 40}}, {40, 50, {2, 49}}, {276, 276, {137, 138}},
                        {30, 20, {29, 19}}, {10, 50, {9, 25}}};
  for (Rendition rendition : {Rendition::Cp949, Rendition::Utf8Narrow, Rendition::Utf8Wide}) {
    // The search below compares bytes, so the glyph has to be in the encoding that the frame was
    // drawn in.
    const std::string cursorGlyph =
        rendition == Rendition::Cp949 ? testing::cp949("●") : std::string("●");
    for (const Case& c : cases) {
      const std::string name = std::to_string(c.rows) + "x" + std::to_string(c.columns) +
                               " rendition " + std::to_string(static_cast<int>(rendition));
      ScriptedConsole s("", rendition);
      MazeEditor editor;
      editor.setUpMaze(c.rows, c.columns);
      placeCursor(editor, c.cursor.row, c.cursor.column);
      drawEditor(s.console(), editor, ShowFileName::No);
      const std::vector<std::string> frames = s.frames();
      ASSERT_EQ(frames.size(), 1u) << name;
      std::size_t lineStart = 0;
      std::optional<Cell> found;
      // Each line break in the frame is one screen row down, so counting them from 0 gives the row
      // that cellAt expects.
      for (int screenRow = 0; lineStart < frames[0].size(); ++screenRow) {
        std::size_t lineEnd = frames[0].find('\n', lineStart);
        const std::string line = frames[0].substr(lineStart, lineEnd - lineStart);
        if (std::size_t at = line.find(cursorGlyph); at != std::string::npos) {
          const int column = displayColumn(line, at, rendition);
          found = cellUnder(editor, column, screenRow);
          // A cell is two columns wide, and its right half must lead to the same cell as its left.
          EXPECT_EQ(cellUnder(editor, column + 1, screenRow), found) << name;
        }
        if (lineEnd == std::string::npos) break;
        lineStart = lineEnd + 1;
      }
      // If no line holds the glyph, found is still empty and this fails.
      EXPECT_EQ(found, c.cursor) << name;
    }
  }
}

// A press as the terminal reports it: button 0 the left, 2 the right, 32 a drag with the left.
std::string sgrPress(int button, int column, int row) {
  // SGR mouse reports count columns and rows from 1, the tests from 0. The final M marks a press;
  // a release would end in m.
  return "\x1b[<" + std::to_string(button) + ";" + std::to_string(column + 1) + ";" +
         std::to_string(row + 1) + "M";
}

// A 5 x 7 maze sits on screen rows 10 to 14, its columns from screen column 33.
MouseEvent at5x7(MouseAction action, int row, int column) {
  // Cell (2, 3) gives screen column 39, row 12. Rows and columns outside the maze, such as -1, are
  // allowed and give positions in the margin around it.
  return MouseEvent{action, 33 + 2 * column, 10 + row};
}

constexpr MouseAction kPress = MouseAction::LeftPress;
constexpr MouseAction kDrag = MouseAction::LeftDrag;
constexpr MouseAction kRightPress = MouseAction::RightPress;
constexpr MouseAction kRelease = MouseAction::Release;
constexpr MouseAction kWheelUp = MouseAction::WheelUp;
constexpr MouseAction kWheelDown = MouseAction::WheelDown;

const Picture kOpen5x7{"1111111", "1000001", "1000001", "1000001", "1111111"};

// Applies the events in turn; keeps the editor's state after each that the edit loop
// redraws the screen for.
struct MouseEditing {
  explicit MouseEditing(const std::vector<MouseEvent>& events, const Picture& picture = kOpen5x7) {
    loadPicture(editor, picture);
    for (const MouseEvent& event : events) {
      // False means that nothing needs redrawing, so ignored events leave no entry, and the number
      // of pictures is the number of redraws.
      if (!editor.applyMouse(event)) continue;
      pictures.push_back(pictureOf(editor));
      cursors.push_back(Cell{editor.cursor / editor.columns, editor.cursor % editor.columns});
    }
  }
  MazeEditor editor;
  std::vector<Picture> pictures;  // one per redraw
  // Filled together with pictures, so the same index in both belongs to the same redraw.
  std::vector<Cell> cursors;
};

TEST(MouseEditingTest, APressTogglesItsCellAndADragPaintsThatValueOnInnerCells) {
  MouseEditing m({at5x7(kPress, 2, 2), at5x7(kDrag, 2, 3), at5x7(kDrag, 2, 3), at5x7(kDrag, 2, 6),
                  at5x7(kDrag, 3, 4), at5x7(kRelease, 3, 4), at5x7(kDrag, 1, 1)});
  const std::vector<Picture> want{
      {"1111111", "1000001", "1010001", "1000001", "1111111"},
      {"1111111", "1000001", "1011001", "1000001", "1111111"},
      // the same cell again: no redraw; on to the border, which is never painted
      {"1111111", "1000001", "1011111", "1000001", "1111111"},
      // back from the border a row down, by way of (3, 5)
      {"1111111", "1000001", "1011111", "1000111", "1111111"},
      // the release, and a drag after it, paint nothing
  };
  EXPECT_EQ(m.pictures, want);
  EXPECT_EQ(m.cursors, (std::vector<Cell>{{2, 2}, {2, 3}, {2, 5}, {3, 4}}));
  EXPECT_EQ(m.editor.history.undoableSteps(), 1u);
}

// Reports of a quick drag skip cells; the stroke paints those between them too, a row or a
// column a step, so that what it opens can be walked.
TEST(MouseEditingTest, AQuickDragPaintsTheCellsBetweenItsReports) {
  struct Case {
    const char* name;
    std::vector<MouseEvent> events;
    Picture picture;
    Cell cursor;
  };
  const Case cases[] = {
      {"along a row",
       {at5x7(kPress, 1, 1), at5x7(kDrag, 1, 5)},
       {"1111111", "1111111", "1000001", "1000001", "1111111"},
       {1, 5}},
      {"down a column, upwards",
       {at5x7(kPress, 3, 2), at5x7(kDrag, 1, 2)},
       {"1111111", "1010001", "1010001", "1010001", "1111111"},
       {1, 2}},
      {"slanting: steps near the line, never corner to corner",
       {at5x7(kPress, 1, 1), at5x7(kDrag, 3, 5)},
       {"1111111", "1110001", "1011101", "1000111", "1111111"},
       {3, 5}},
      {"off the maze and back: from the last cell it reached",
       {at5x7(kPress, 1, 1), at5x7(kDrag, 1, -1), at5x7(kDrag, 3, 1)},
       {"1111111", "1100001", "1100001", "1100001", "1111111"},
       {3, 1}},
      {"along the border, which stays as it is",
       {at5x7(kPress, 1, 1), at5x7(kDrag, 1, 6), at5x7(kDrag, 3, 6), at5x7(kDrag, 3, 2)},
       {"1111111", "1111111", "1000001", "1011111", "1111111"},
       {3, 2}},
  };
  for (const Case& c : cases) {
    std::vector<MouseEvent> events = c.events;
    events.push_back(at5x7(kRelease, 0, 0));
    MouseEditing m(events);
    EXPECT_EQ(pictureOf(m.editor), c.picture) << c.name;
    EXPECT_EQ(m.cursors.back(), c.cursor) << c.name;
    EXPECT_EQ(m.editor.history.undoableSteps(), 1u) << c.name;
  }

  // The terminal's reports of a mouse drag take the same way through the edit loop.
  ScriptedConsole s(sgrPress(0, 33 + 2 * 1, 10 + 2) + sgrPress(32, 33 + 2 * 5, 10 + 2));
  MazeEditor editor;
  loadPicture(editor, kOpen5x7);
  editKey(s.console(), editor);
  editKey(s.console(), editor);
  EXPECT_EQ(pictureOf(editor), (Picture{"1111111", "1000001", "1111111", "1000001", "1111111"}));
}

TEST(MouseEditingTest, AStrokeFromAWallPaintsPassagesAndOneFromTheBorderOnlyPlacesTheStart) {
  // The press opens the wall at (1, 1), so the stroke paints passages. Cell (1, 2) is open already
  // and must stay open: a drag that toggled would close it.
  MouseEditing walls({at5x7(kPress, 1, 1), at5x7(kDrag, 1, 2), at5x7(kRelease, 1, 2)},
                     {"1111111", "1101111", "1111111", "1111111", "1111111"});
  EXPECT_EQ(pictureOf(walls.editor),
            (Picture{"1111111", "1001111", "1111111", "1111111", "1111111"}));

  // A press on the border places the start and gives the drag no value to paint, so the inner
  // cells it crosses stay open and only the press causes a redraw.
  MouseEditing border(
      {at5x7(kPress, 0, 3), at5x7(kDrag, 1, 3), at5x7(kDrag, 2, 3), at5x7(kRelease, 2, 3)});
  EXPECT_EQ(pictureOf(border.editor),
            (Picture{"111s111", "1000001", "1000001", "1000001", "1111111"}));
  EXPECT_EQ(border.editor.placed, testing::kStartPlaced);
  EXPECT_EQ(border.pictures.size(), 1u);
}

TEST(MouseEditingTest, PressesMoveTheCursorAndTheWindowStays) {
  // A right press only moves the cursor; the picture stays as it was loaded.
  MouseEditing small({at5x7(kRightPress, 3, 5), at5x7(kRelease, 3, 5)});
  EXPECT_EQ(small.cursors, (std::vector<Cell>{{3, 5}}));
  EXPECT_EQ(pictureOf(small.editor), kOpen5x7);

  // On a scrolled maze the cell at the window's corner becomes the cursor, and the
  // window does not move under the mouse. The edit loop takes the mouse from the console.
  ScriptedConsole s(sgrPress(2, 5, 4) + sgrPress(0, 74, 20));
  MazeEditor editor;
  editor.setUpMaze(40, 50);
  placeCursor(editor, 30, 40);
  // Each call takes one mouse report from the console's input, so the two presses need two calls.
  editKey(s.console(), editor);
  EXPECT_EQ(editor.cursor, editor.cellIndex(22, 15));
  // Had the first press recentred the window on (22, 15), its top-left cell would now be (14, 0),
  // and this position would hit (30, 34) instead.
  editKey(s.console(), editor);
  EXPECT_EQ(editor.cursor, editor.cellIndex(38, 49));
  EXPECT_EQ(editor.grid[editor.cursor], kEditorStart);  // a left press on the border places
  EXPECT_EQ(editor.placed, testing::kStartPlaced);
  EXPECT_EQ(editor.viewport.top, 22);
  EXPECT_EQ(editor.viewport.left, 15);
}

TEST(MouseEditingTest, TheWheelMovesTheCursorThreeRowsAndTheWindowFollows) {
  MazeEditor editor;
  editor.setUpMaze(40, 50);
  placeCursor(editor, 8, 20);
  EXPECT_TRUE(editor.applyMouse(MouseEvent{kWheelDown, 40, 12}));
  EXPECT_EQ(editor.cursor, editor.cellIndex(11, 20));
  // Row 11 less the 8 rows shown above the cursor puts the window's top at 3. Unlike a press, the
  // wheel recentres the window.
  EXPECT_EQ(editor.viewport.top, 3);
  // The pointer is off the maze here, yet the wheel still works: it moves from the cursor and not
  // from the cell under the mouse.
  EXPECT_TRUE(editor.applyMouse(MouseEvent{kWheelDown, 0, 0}));
  EXPECT_EQ(editor.cursor, editor.cellIndex(14, 20));
  EXPECT_TRUE(editor.applyMouse(MouseEvent{kWheelUp, 40, 12}));
  EXPECT_EQ(editor.cursor, editor.cellIndex(11, 20));
  EXPECT_EQ(editor.viewport.top, 3);

  MazeEditor top;
  top.setUpMaze(40, 50);
  placeCursor(top, 1, 20);
  // From row 1 a step of three rows would leave the maze, so the cursor stops at row 0.
  EXPECT_TRUE(top.applyMouse(MouseEvent{kWheelUp, 40, 12}));
  EXPECT_EQ(top.cursor, top.cellIndex(0, 20));
}

TEST(MouseEditingTest, PressesOffTheMazeAreIgnoredWithoutARedraw) {
  // The first three presses fall just left of, above and below the maze, the next two on the frame
  // and near the top of the screen. The last drag is over an inner cell but has no press before
  // it, so it has nothing to paint.
  MouseEditing m({at5x7(kPress, 0, -1), at5x7(kPress, -1, 0), at5x7(kRightPress, 5, 0),
                  MouseEvent{kPress, 4, 4}, MouseEvent{kPress, 20, 1}, at5x7(kDrag, 2, 2)});
  EXPECT_TRUE(m.pictures.empty());
  EXPECT_EQ(pictureOf(m.editor), kOpen5x7);
}

// The flows draw the editor's question with drawEditor, so the screen alone decides.
TEST(MouseEditingTest, TheEditorScreenReportsTheMouseAndItsQuestionDoesNot) {
  ScriptedConsole s("");
  MazeEditor editor;
  editor.setUpMaze(5, 7);
  EXPECT_FALSE(s.console().reportingMouse());
  drawEditor(s.console(), editor, ShowFileName::No);
  EXPECT_TRUE(s.console().reportingMouse());
  // With escaped set, the same call draws the question instead of the maze and turns mouse
  // reporting off again.
  editor.escaped = true;
  drawEditor(s.console(), editor, ShowFileName::No);
  EXPECT_FALSE(s.console().reportingMouse());
}

}  // namespace
}  // namespace torvin

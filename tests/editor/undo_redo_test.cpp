// Undo and redo in the editor: what comes back, where the cursor goes, and which commands count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "editor/editor_fixture.h"
#include "keys/mouse_event.h"

namespace torvin {
namespace {

using testing::Editing;
using testing::loadPicture;
using testing::Picture;
using testing::pictureOf;

// Checks undo and redo at two levels. Most tests open a picture in an editor, send it keys or
// mouse events and compare snapshots from pictureOf, together with the placed cells, the cursor or
// the window. Two tests use an EditHistory directly, where the caller brackets each step with
// begin and end, records each cell's old and new value and writes the grid itself; undo and redo
// then change that grid and return the cell given to begin, or nullopt when no step is left. Those
// two cover the limits on the number of steps and on memory.
constexpr int kUndo = 'u';
constexpr int kRedo = 18;  // Ctrl+R

// A 7 x 7 maze file's picture, a mix of inner cells; opened, its start "#" becomes "s"
// at (0, 1), its open border cell the exit "e" at (6, 3), and both are placed.
const Picture kMixed{"1#11111", "1010011", "1101101", "1000111", "1011001", "1110101", "1110111"};

TEST(UndoRedoTest, EachCommandIsUndoneAndRedoneWithPlacedAndTheCursorOnItsCell) {
  struct Case {
    const char* name;
    Picture before;
    int row, column;
    char key;
  };
  const Picture open5{"11111", "10001", "10101", "10001", "11111"};
  // What a space does on a border wall depends on what is already placed: with neither placed it
  // makes the start, and with a start at (0, 1) it makes the exit. Both pictures are needed to
  // reach the two cases.
  const Case cases[] = {
      {"space on an inner wall", kMixed, 2, 1, ' '},
      {"space on an inner open cell", kMixed, 1, 1, ' '},
      {"space takes the start away", kMixed, 0, 1, ' '},
      {"space takes the exit away", kMixed, 6, 3, ' '},
      {"space places a start", {"11111", "10001", "10001", "10001", "11111"}, 0, 2, ' '},
      {"space places an exit", {"1#111", "10001", "10001", "10001", "11111"}, 4, 2, ' '},
      {"c", kMixed, 3, 3, 'c'},
      {"C", kMixed, 3, 3, 'C'},
      {"v", kMixed, 3, 3, 'v'},
      {"V", kMixed, 3, 3, 'V'},
      {"x", kMixed, 3, 3, 'x'},
      {"X", kMixed, 3, 2, 'X'},
      {"e", kMixed, 3, 3, 'e'},
      {"E", kMixed, 1, 5, 'E'},
      {"w", open5, 2, 2, 'w'},
      {"W", open5, 2, 2, 'W'},
      {"q", kMixed, 3, 3, 'q'},
      {"Q", kMixed, 3, 3, 'Q'},
  };
  for (const Case& c : cases) {
    Editing e(c.before, c.row, c.column);
    const Picture before = pictureOf(e.editor);
    const Placement placedBefore = e.editor.placed;
    e.press(std::string(1, c.key));
    const Picture after = pictureOf(e.editor);
    const Placement placedAfter = e.editor.placed;
    // A command that changed nothing would make the comparisons after undo and redo hold
    // trivially, so each case must first show an effect.
    ASSERT_NE(after, before) << c.name;
    e.press("KKHH");  // away, so that the cursor must come back

    e.press(std::string(1, kUndo));
    EXPECT_EQ(pictureOf(e.editor), before) << c.name;
    EXPECT_EQ(e.editor.placed, placedBefore) << c.name;
    EXPECT_EQ(e.editor.cursor, e.editor.cellIndex(c.row, c.column)) << c.name;
    // The second undo must find nothing: however many cells the command changed, it added a single
    // step.
    EXPECT_FALSE(e.editor.applyKey(kUndo)) << c.name << ": nothing more to undo";

    // The cursor is moved off again, since undo has just put it on the command's cell and redo
    // must be seen to bring it there by itself.
    e.press("PP");
    e.press(std::string(1, kRedo));
    EXPECT_EQ(pictureOf(e.editor), after) << c.name;
    EXPECT_EQ(e.editor.placed, placedAfter) << c.name;
    EXPECT_EQ(e.editor.cursor, e.editor.cellIndex(c.row, c.column)) << c.name;
    EXPECT_FALSE(e.editor.applyKey(kRedo)) << c.name << ": nothing more to redo";
  }
}

TEST(UndoRedoTest, StepsGoBackAndForthInOrderAndANewChangeDropsTheRedoSteps) {
  Editing e(Picture(7, "1111111"), 2, 2);
  // states[i] is the picture after i commands, so states[0] is the untouched maze and states[3]
  // the last one; three undos lead back through 2, 1 and 0.
  std::vector<Picture> states{pictureOf(e.editor)};
  for (const char* keys : {" ", "Pe", "MMMv"}) {
    e.press(keys);
    states.push_back(pictureOf(e.editor));
  }
  for (int i = 2; i >= 0; --i) {
    e.press(std::string(1, kUndo));
    EXPECT_EQ(pictureOf(e.editor), states[i]) << "undo to state " << i;
  }
  e.press(std::string(1, kRedo));
  EXPECT_EQ(pictureOf(e.editor), states[1]);

  e.press("rr");  // neither fast mode nor a move drops the redo steps
  e.press("K");
  // Three steps were undone and one redone, which leaves two to redo.
  EXPECT_EQ(e.editor.history.redoableSteps(), 2u);
  e.press("W");
  EXPECT_EQ(e.editor.history.redoableSteps(), 0u);
  EXPECT_FALSE(e.editor.applyKey(kRedo));
  // W has replaced the two dropped steps, so from here the history holds the first space and then
  // W. Undo must lead to states[1] and redo to this picture, not to states[2].
  const Picture drawn = pictureOf(e.editor);
  e.press(std::string(1, kUndo));
  EXPECT_EQ(pictureOf(e.editor), states[1]);
  e.press(std::string(1, kRedo));
  EXPECT_EQ(pictureOf(e.editor), drawn);
}

TEST(UndoRedoTest, CommandsThatChangeNothingAddNoStep) {
  struct Case {
    const char* name;
    Picture picture;
    int row, column;
    const char* keys;
  };
  // The second picture has two open border cells, (2, 0) and (4, 2), and the cursor is on the one
  // that is not the exit. In the first case all twelve brushes are pressed in a row, so a step
  // added by any one of them fails it.
  const Case cases[] = {
      {"every brush on the border", kMixed, 0, 3, "cCvVxXeEwWqQ"},
      {"space on an open border cell that is not the exit",
       {"11111", "10001", "00001", "10001", "11011"},
       2,
       0,
       " "},
      {"space on a border wall with both placed", kMixed, 3, 0, " "},
      {"a brush that finds its cells as it leaves them", kMixed, 3, 2, "c"},
      {"moves and fast mode", kMixed, 3, 3, "HPKMrHPKMr"},
      {"escape", kMixed, 3, 3, "\x1b"},
  };
  for (const Case& c : cases) {
    Editing e(c.picture, c.row, c.column);
    e.press(c.keys);
    EXPECT_EQ(e.editor.history.undoableSteps(), 0u) << c.name;
    EXPECT_FALSE(e.editor.applyKey(kUndo)) << c.name;
    EXPECT_FALSE(e.editor.applyKey(kRedo)) << c.name;
  }
}

TEST(UndoRedoTest, UndoRecentresTheWindowOnTheCellAsAnArrowWould) {
  Editing e(Picture(40, std::string(50, '1')), 30, 40);
  // Some change is needed at (30, 40) so that the undo has a cell to return to.
  e.press("Q");
  e.press("rHHHKKKK");  // to (0, 0): the window at the top-left corner
  ASSERT_EQ(e.editor.viewport.top, 0);
  ASSERT_EQ(e.editor.viewport.left, 0);
  e.press(std::string(1, kUndo));
  EXPECT_EQ(e.editor.cursor, e.editor.cellIndex(30, 40));
  // The window shows 17 rows, centred on row 30: 30 - 8 = 22 to 30 + 8 = 38. Its 35 columns
  // centred on column 40 would run from 23 to 57, past the last column, 49, so the window is
  // pushed back to 15 to 49.
  EXPECT_EQ(e.editor.viewport.top, 22);
  EXPECT_EQ(e.editor.viewport.bottom, 38);
  EXPECT_EQ(e.editor.viewport.left, 15);
  EXPECT_EQ(e.editor.viewport.right, 49);
}

TEST(UndoRedoTest, AMouseStrokeIsOneStep) {
  // A 5 x 7 maze drawn on window lines 6 to 10 (screen rows 10 to 14), its columns
  // from screen column 33.
  Editing e({"1111111", "1000001", "1000001", "1000001", "1111111"});
  const Picture before = pictureOf(e.editor);
  auto at = [](MouseAction action, int row, int column) {
    // Each cell is two screen columns wide, so cell (1, 1) is at screen column 35, row 11. The
    // event takes the column before the row.
    return MouseEvent{action, 33 + 2 * column, 10 + row};
  };
  // The pressed cell is open, so the stroke draws walls, and the drags go on drawing them.
  EXPECT_TRUE(e.editor.applyMouse(at(MouseAction::LeftPress, 1, 1)));
  for (int column : {2, 3, 3, 4, 5, 6})  // the border cell at the end is skipped
    e.editor.applyMouse(at(MouseAction::LeftDrag, 1, column));
  EXPECT_TRUE(e.editor.applyMouse(at(MouseAction::LeftDrag, 2, 5)));
  e.editor.applyMouse(at(MouseAction::Release, 2, 5));
  const Picture stroke{"1111111", "1111111", "1000011", "1000001", "1111111"};
  EXPECT_EQ(pictureOf(e.editor), stroke);
  // Six cells became walls, (1, 1) to (1, 5) and (2, 5), yet they make one step. Column 3 is
  // visited twice, which must not spoil the undo.
  EXPECT_EQ(e.editor.history.undoableSteps(), 1u);

  e.press(std::string(1, kUndo));
  EXPECT_EQ(pictureOf(e.editor), before);
  // The cursor returns to where the stroke began, not to (2, 5) where it ended.
  EXPECT_EQ(e.editor.cursor, e.editor.cellIndex(1, 1));
  e.press(std::string(1, kRedo));
  EXPECT_EQ(pictureOf(e.editor), stroke);
}

TEST(UndoRedoTest, TheOldestStepsGoOnceTheHistoryIsFull) {
  std::vector<char> grid(4, '1');
  Placement placed;
  EditHistory history(3);
  for (int cell = 0; cell < 4; ++cell) {
    history.begin(cell, placed);
    // The old value is read from the grid, so this must come before the cell is overwritten.
    history.record(cell, grid[cell], '0');
    grid[cell] = '0';
    history.end(placed);
  }
  EXPECT_EQ(history.undoableSteps(), 3u);
  for (int cell = 3; cell >= 1; --cell)
    EXPECT_EQ(history.undo(grid, placed), cell);
  EXPECT_EQ(history.undo(grid, placed), std::nullopt);
  EXPECT_EQ(grid, (std::vector<char>{'0', '1', '1', '1'}));  // the first step stays done
  // Redo starts with the oldest step still kept, the one for cell 1, as cell 0's step was dropped.
  EXPECT_EQ(history.redo(grid, placed), 1);
  EXPECT_EQ(grid, (std::vector<char>{'0', '0', '1', '1'}));
}

// Each step here opens two cells of a row of walls: step n opens cells 2n and 2n + 1.
void openPairs(EditHistory& history, std::vector<char>& grid, int steps) {
  Placement placed;
  for (int step = 0; step < steps; ++step) {
    history.begin(2 * step, placed);
    for (int cell : {2 * step, 2 * step + 1}) {
      history.record(cell, grid[cell], '0');
      grid[cell] = '0';
    }
    history.end(placed);
  }
}

TEST(UndoRedoTest, TheOldestStepsGoOnceTheyTakeMoreMemoryThanTheBudget) {
  std::vector<char> grid(10, '1');
  EditHistory unbounded(kMaxUndoSteps, SIZE_MAX);
  openPairs(unbounded, grid, 1);
  // The cost of a step is measured rather than written as a number. Each step of openPairs records
  // two cells, so budgets can be given as multiples of it.
  const std::size_t stepBytes = unbounded.bytes();
  ASSERT_GT(stepBytes, 0u);

  struct Case {
    const char* what;
    std::size_t budget;
    int steps;
    std::size_t kept;
    bool forgot;
  };
  const Case cases[] = {
      {"within the budget", 3 * stepBytes, 3, 3, false},
      {"past it", 3 * stepBytes, 5, 3, true},
      {"a budget smaller than one step keeps the newest", 0, 1, 1, false},
      {"and lets the one before it go", 0, 2, 1, true},
  };
  for (const Case& c : cases) {
    grid.assign(10, '1');
    EditHistory history(kMaxUndoSteps, c.budget);
    openPairs(history, grid, c.steps);
    EXPECT_EQ(history.undoableSteps(), c.kept) << c.what;
    EXPECT_EQ(history.forgotForMemory(), c.forgot) << c.what;
    // The newest step is kept even when it alone exceeds the budget, so with a budget of 0 the
    // history may still take stepBytes.
    EXPECT_LE(history.bytes(), std::max(c.budget, stepBytes)) << c.what;
    // The steps kept are the newest; those before them stay done.
    Placement placed;
    for (std::size_t undone = 0; undone < c.kept; ++undone) {
      // Undo returns the first cell of each pair, newest first: with five steps and three kept, 8,
      // 6 and 4.
      EXPECT_EQ(history.undo(grid, placed), 2 * (c.steps - 1 - static_cast<int>(undone))) << c.what;
    }
    EXPECT_EQ(history.undo(grid, placed), std::nullopt) << c.what;
    std::vector<char> want(10, '1');
    // Steps that were let go can't be undone, so their cells stay open: with five steps and three
    // kept, cells 0 to 3.
    std::fill_n(want.begin(), 2 * (c.steps - static_cast<int>(c.kept)), '0');
    EXPECT_EQ(grid, want) << c.what;
  }

  // Steps that a new change keeps from being redone are let go with their memory.
  grid.assign(10, '1');
  EditHistory history(kMaxUndoSteps, 3 * stepBytes);
  openPairs(history, grid, 3);
  Placement placed;
  // Undoing all three steps closes every cell again and turns the whole budget into redo steps.
  while (history.undo(grid, placed)) {
  }
  openPairs(history, grid, 1);
  EXPECT_EQ(history.bytes(), stepBytes);
  // Dropping redo steps because of a new change doesn't count as forgetting for memory.
  EXPECT_FALSE(history.forgotForMemory());
}

TEST(UndoRedoTest, OpeningAMazeStartsWithAnEmptyHistory) {
  Editing e(kMixed, 3, 3);
  e.press("Q");
  loadPicture(e.editor, kMixed);
  EXPECT_FALSE(e.editor.applyKey(kUndo));
  e.editor.setUpMaze(5, 5);
  EXPECT_FALSE(e.editor.applyKey(kUndo));
}

}  // namespace
}  // namespace torvin

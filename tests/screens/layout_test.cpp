// The form each terminal size gets, and the maze windows' places on the classic screens.
#include "screens/layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace torvin {
namespace {

std::string sizeText(std::optional<TerminalSize> size) {
  return size ? std::to_string(size->columns) + " x " + std::to_string(size->rows) : "unknown";
}

TEST(LayoutTest, ClassicAtEightyByTwentyFourAndWhereverTheSizeIsUnknown) {
  struct Row {
    std::optional<TerminalSize> size;
    ScreenForm form;
  };
  const Row rows[] = {
      {std::nullopt, ScreenForm::Classic},          {TerminalSize{80, 24}, ScreenForm::Classic},
      {TerminalSize{80, 25}, ScreenForm::Sized},    {TerminalSize{79, 24}, ScreenForm::Sized},
      {TerminalSize{40, 20}, ScreenForm::Sized},    {TerminalSize{300, 100}, ScreenForm::Sized},
      {TerminalSize{39, 20}, ScreenForm::TooSmall}, {TerminalSize{40, 19}, ScreenForm::TooSmall},
      {TerminalSize{0, 0}, ScreenForm::TooSmall},
  };
  for (const Row& row : rows) {
    const Layout layout = layoutFor(row.size);
    EXPECT_EQ(layout.form, row.form) << sizeText(row.size);
    // The classic screens are laid out for 80 x 24 even where no size is known.
    EXPECT_EQ(layout.size, row.size.value_or(TerminalSize{80, 24})) << sizeText(row.size);
  }
}

// What the classic screens have always drawn: the game's window two rows down, the editor's
// below its two status lines, both three columns in; the panel beside the game's window.
TEST(LayoutTest, ClassicWindowsStandWhereTheScreensDrawThem) {
  struct Row {
    const char* screen;
    WindowGeometry geometry;
    int frameRow, margin, rows, columns, nameColumns, firstCellColumn, besideColumn;
  };
  const Layout classic = layoutFor(std::nullopt);
  const Row rows[] = {
      {"game", gameGeometry(classic), 2, 3, 19, 19, 19, 5, 45},
      {"editor", editorGeometry(classic), 3, 3, 17, 35, 27, 5, 77},
  };
  for (const Row& row : rows) {
    const WindowGeometry& g = row.geometry;
    EXPECT_EQ(g.frameRow, row.frameRow) << row.screen;
    EXPECT_EQ(g.margin, row.margin) << row.screen;
    EXPECT_EQ(g.rows, row.rows) << row.screen;
    EXPECT_EQ(g.columns, row.columns) << row.screen;
    EXPECT_EQ(g.nameColumns, row.nameColumns) << row.screen;
    EXPECT_EQ(g.firstCellColumn(), row.firstCellColumn) << row.screen;
    EXPECT_EQ(g.besideColumn(), row.besideColumn) << row.screen;
  }
}

// On a wide terminal the windows grow with it up to the maze's own size, odd in both directions
// and never below the classic windows; other sizes keep the classic windows for now.
TEST(LayoutTest, WindowsGrowWithAWideTerminalUpToTheMazesSize) {
  struct Row {
    TerminalSize size;
    int mazeRows, mazeColumns;
    int gameRows, gameColumns, editorRows, editorColumns;
    int gameName = 19, editorName = 27;  // the columns a file name may take
  };
  const Row rows[] = {
      {{80, 24}, 275, 275, 19, 19, 17, 35},          // classic, whatever the maze
      {{81, 25}, 275, 275, 19, 19, 17, 35, 22, 29},  // a row and a column more: names take it
      {{100, 30}, 275, 275, 25, 29, 23, 45, 21, 48},
      {{120, 40}, 275, 275, 35, 39, 33, 55, 21, 68},
      {{300, 100}, 275, 275, 95, 129, 93, 145, 21, 248},
      {{80, 60}, 275, 275, 55, 19, 53, 35, 21, 28},  // taller only
      {{120, 40}, 15, 15, 19, 19, 17, 35, 61, 68},   // a small maze in the classic windows
      {{120, 40}, 22, 30, 23, 31, 23, 35, 37, 68},   // the maze's size, made odd
      {{120, 40}, 3, 276, 19, 39, 17, 55, 21, 68},
      {{79, 40}, 275, 275, 19, 19, 17, 35},   // narrower than classic: not laid out yet
      {{120, 23}, 275, 275, 19, 19, 17, 35},  // shorter than classic
  };
  for (const Row& row : rows) {
    const Layout layout = layoutFor(row.size);
    const WindowGeometry game = gameGeometry(layout, row.mazeRows, row.mazeColumns);
    const WindowGeometry editor = editorGeometry(layout, row.mazeRows, row.mazeColumns);
    const std::string where = sizeText(row.size) + ", maze " + std::to_string(row.mazeRows) +
                              " x " + std::to_string(row.mazeColumns);
    EXPECT_EQ(game.rows, row.gameRows) << where;
    EXPECT_EQ(game.columns, row.gameColumns) << where;
    EXPECT_EQ(editor.rows, row.editorRows) << where;
    EXPECT_EQ(editor.columns, row.editorColumns) << where;
    EXPECT_EQ(game.nameColumns, row.gameName) << where;
    EXPECT_EQ(editor.nameColumns, row.editorName) << where;
    // Placed as the classic windows are; the panel's widest line still fits beside the game's.
    EXPECT_EQ(game.frameRow, 2) << where;
    EXPECT_EQ(editor.frameRow, 3) << where;
    EXPECT_EQ(game.margin, 3) << where;
    EXPECT_LE(game.besideColumn() + 2 + 11 + game.nameColumns, row.size.columns - 1) << where;
    EXPECT_LE(editor.besideColumn(), row.size.columns - 1) << where;
    EXPECT_LE(51 + editor.nameColumns, row.size.columns - 1) << where;
  }
}

TEST(LayoutTest, TextBlocksStandInTheMiddleOfAWideTerminal) {
  struct Row {
    TerminalSize size;
    int columns, rows;
  };
  const Row rows[] = {
      {{80, 24}, 0, 0},      {{81, 25}, 0, 0}, {{120, 40}, 20, 8},
      {{300, 100}, 110, 38}, {{79, 40}, 0, 0}, {{120, 23}, 0, 0},
  };
  for (const Row& row : rows) {
    const BlockOffset offset = centredBlock(layoutFor(row.size));
    EXPECT_EQ(offset.columns, row.columns) << sizeText(row.size);
    EXPECT_EQ(offset.rows, row.rows) << sizeText(row.size);
  }
  EXPECT_EQ(centredBlock(layoutFor(std::nullopt)).columns, 0);
}

}  // namespace
}  // namespace torvin

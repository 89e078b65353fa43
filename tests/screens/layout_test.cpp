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

}  // namespace
}  // namespace torvin

// A copy of the maze being edited, handed to the page as it changes for it to keep in storage
// (web).
#include "editor/working_copy.h"

#include <string>

#include "mazefile/maze_file.h"

// The page's side, in web/working_copy.js.
extern "C" {
// The bytes of a maze file holding the maze being edited, replacing any given before.
void torvin_page_keep_working_copy(const char* bytes, int length);
// No maze is being edited any more.
void torvin_page_drop_working_copy(void);
}

namespace torvin {

namespace {

// The maze last handed to the page; no rows when there is none.
struct HandedMaze {
  int rows = 0;
  int columns = 0;
  std::vector<char> grid;
};

HandedMaze& handed() {
  static HandedMaze maze;
  return maze;
}

}  // namespace

// Most keys move the cursor: the file is made again only when a cell changed.
void keepWorkingCopy(int rows, int columns, const std::vector<char>& grid) {
  HandedMaze& last = handed();
  if (rows == last.rows && columns == last.columns && grid == last.grid) return;
  const Result<std::string> text = mazeFileText(rows, columns, grid);
  if (!text.ok()) return;
  last = HandedMaze{rows, columns, grid};
  torvin_page_keep_working_copy(text.value().data(), static_cast<int>(text.value().size()));
}

void dropWorkingCopy() {
  if (handed().rows == 0) return;
  handed() = HandedMaze{};
  torvin_page_drop_working_copy();
}

}  // namespace torvin

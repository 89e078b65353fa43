// A copy of the maze being edited, kept as it changes where a session can end without a word.
#pragma once

#include <vector>

namespace torvin {

// A browser tab can crash, or close before its storage takes a last write: there the page keeps
// this copy in storage, and a later load turns it into a recovered maze. A terminal's session
// always ends through the program, which keeps the maze itself: there these do nothing.

// The maze in the editor, changed since it was opened, as it now is.
void keepWorkingCopy(int rows, int columns, const std::vector<char>& grid);
// The editor holds no changed maze any more: it was saved, given up or changed back.
void dropWorkingCopy();

}  // namespace torvin

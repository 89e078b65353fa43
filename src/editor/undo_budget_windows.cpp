// How much memory the editor's undo history may take (Windows, where a process has no limit of
// its own to keep under).
#include "editor/undo_budget.h"

namespace torvin {

std::size_t undoHistoryBudget() {
  return kMostUndoBytes;
}

}  // namespace torvin

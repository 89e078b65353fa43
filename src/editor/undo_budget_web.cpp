// How much memory the editor's undo history may take (web, where the page's memory grows up to
// the browser's own limit, and nothing tells how much of it is left).
#include "editor/undo_budget.h"

namespace torvin {

std::size_t undoHistoryBudget() {
  return kMostUndoBytes;
}

}  // namespace torvin

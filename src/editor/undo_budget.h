// How much memory the editor's undo history may take.
#pragma once

#include <cstddef>

namespace torvin {

// The most the history takes anywhere: some eight million changed cells, a hundred strokes over
// the whole of the largest maze.
inline constexpr std::size_t kMostUndoBytes = std::size_t{64} << 20;

// The budget of a history begun now: kMostUndoBytes, or a quarter of the address space and data
// that the process may still take where a limit holds it (prlimit --as, ulimit -v), so that the
// rest of the program keeps its room and the maze can still be saved or kept.
std::size_t undoHistoryBudget();

}  // namespace torvin

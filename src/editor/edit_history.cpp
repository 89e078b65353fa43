// The editor's undo and redo: each grid-changing command kept as the few cells it changed.
#include "editor/edit_history.h"

namespace torvin {

void EditHistory::begin(int cursorCell, Placement placed) {
  // The cells of an open step follow the steps in effect; redo steps stay until the
  // step turns out to change something.
  open_ = true;
  pending_ = Step{0, cursorCell, placed, {}};
}

void EditHistory::record(int cell, char before, char after) {
  if (!open_ || before == after) return;
  if (pending_.changes == 0) dropRedoSteps();
  changes_.push_back(CellChange{cell, before, after});
  bytes_ += sizeof(CellChange);
  ++pending_.changes;
}

void EditHistory::end(Placement placed) {
  if (!open_) return;
  open_ = false;
  if (pending_.changes == 0) return;
  pending_.placedAfter = placed;
  steps_.push_back(pending_);
  bytes_ += sizeof(Step);
  ++applied_;
  appliedChanges_ += pending_.changes;
  if (steps_.size() > maxSteps_) dropOldestStep();
  while (bytes_ > maxBytes_ && steps_.size() > 1) {
    dropOldestStep();
    forgotForMemory_ = true;
  }
}

void EditHistory::dropRedoSteps() {
  changes_.resize(appliedChanges_);
  steps_.resize(applied_);
  bytes_ = appliedChanges_ * sizeof(CellChange) + applied_ * sizeof(Step);
}

void EditHistory::dropOldestStep() {
  const std::uint32_t count = steps_.front().changes;
  changes_.erase(changes_.begin(), changes_.begin() + count);
  steps_.pop_front();
  bytes_ -= count * sizeof(CellChange) + sizeof(Step);
  --applied_;
  appliedChanges_ -= count;
}

std::optional<int> EditHistory::undo(std::vector<char>& grid, Placement& placed) {
  if (open_ || applied_ == 0) return std::nullopt;
  const Step& step = steps_[applied_ - 1];
  // Backwards, so a cell written twice in one step ends as it first was.
  for (std::size_t i = appliedChanges_; i > appliedChanges_ - step.changes; --i) {
    const CellChange& change = changes_[i - 1];
    grid[change.cell] = change.before;
  }
  appliedChanges_ -= step.changes;
  --applied_;
  placed = step.placedBefore;
  return step.cursorCell;
}

std::optional<int> EditHistory::redo(std::vector<char>& grid, Placement& placed) {
  if (open_ || applied_ == steps_.size()) return std::nullopt;
  const Step& step = steps_[applied_];
  for (std::size_t i = appliedChanges_; i < appliedChanges_ + step.changes; ++i) {
    const CellChange& change = changes_[i];
    grid[change.cell] = change.after;
  }
  appliedChanges_ += step.changes;
  ++applied_;
  placed = step.placedAfter;
  return step.cursorCell;
}

void EditHistory::clear() {
  changes_.clear();
  steps_.clear();
  applied_ = 0;
  appliedChanges_ = 0;
  bytes_ = 0;
  open_ = false;
  forgotForMemory_ = false;
}

}  // namespace torvin

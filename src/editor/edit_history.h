// The editor's undo and redo: each grid-changing command kept as the few cells it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "editor/placement.h"
#include "editor/undo_budget.h"

namespace torvin {

inline constexpr std::size_t kMaxUndoSteps = 100000;

// Steps are recorded between begin() and end(): every cell written in between that
// really changed, with `placed` before and after. A step that changed nothing is
// dropped; one that did drops every step that could still be redone. The cells of
// all steps share one store, so a step costs its changed cells and a small header,
// whatever the maze's size.
// Beyond maxSteps steps, or once the steps take more than maxBytes, the oldest steps go; the
// newest always stays, whatever it takes, so the change just made can be undone.
class EditHistory {
 public:
  explicit EditHistory(std::size_t maxSteps = kMaxUndoSteps,
                       std::size_t maxBytes = undoHistoryBudget())
      : maxSteps_(maxSteps), maxBytes_(maxBytes) {}

  // Opens a step for a command applied with the cursor on cursorCell.
  void begin(int cursorCell, Placement placed);
  // Called for every cell write of the open step; writes that keep the value are not kept.
  void record(int cell, char before, char after);
  void end(Placement placed);

  // Puts the grid and placed back as they were before the last step and returns the
  // cell where it was applied; nothing when there is no step to undo.
  std::optional<int> undo(std::vector<char>& grid, Placement& placed);
  // Applies the last undone step again; nothing when there is none.
  std::optional<int> redo(std::vector<char>& grid, Placement& placed);

  void clear();
  std::size_t undoableSteps() const { return applied_; }
  std::size_t redoableSteps() const { return steps_.size() - applied_; }
  // The memory the steps take, as counted against maxBytes.
  std::size_t bytes() const { return bytes_; }
  // Whether steps have gone to keep within maxBytes since the history began or was cleared:
  // the oldest changes can no longer be undone.
  bool forgotForMemory() const { return forgotForMemory_; }

 private:
  struct CellChange {
    std::int32_t cell;
    char before;
    char after;
  };
  struct Step {
    std::uint32_t changes;  // how many cells of the shared store belong to it
    std::int32_t cursorCell;
    Placement placedBefore;
    Placement placedAfter;
  };

  void dropRedoSteps();
  void dropOldestStep();

  std::size_t maxSteps_;
  std::size_t maxBytes_;
  std::deque<CellChange> changes_;  // the cells of every step, oldest first
  std::deque<Step> steps_;
  std::size_t applied_ = 0;         // steps in effect; those after them can be redone
  std::size_t appliedChanges_ = 0;  // cells of the steps in effect
  std::size_t bytes_ = 0;           // what changes_ and steps_ hold, kept as they change
  bool open_ = false;
  bool forgotForMemory_ = false;
  Step pending_{};
};

}  // namespace torvin

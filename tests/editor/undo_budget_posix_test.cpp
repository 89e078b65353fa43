// The undo history under a limit on the address space (prlimit --as): it lets its oldest changes
// go long before the memory runs out, and editing goes on.
#include <gtest/gtest.h>

#include <new>
#include <random>
#include <string>

#include "editor/maze_editor.h"
#include "maze/maze.h"
#include "support/address_space_limit.h"
#include "support/child_process.h"

namespace torvin {
namespace {

constexpr int kLargest = 276;
// A hundred thousand strokes of the 5 x 5 invert brush, 25 cells each, would keep more than the
// room the process is given beyond what it takes.
constexpr int kStrokes = 100000;
constexpr std::size_t kRoom = std::size_t{16} << 20;

TEST(UndoBudgetTest, UnderALimitOnTheAddressSpaceTheOldestChangesGoBeforeTheMemoryRunsOut) {
  if (TORVIN_TESTS_SANITIZED) {
    GTEST_SKIP() << "AddressSanitizer takes far more address space than the limit leaves";
  }
  const std::string outcome = testing::inChildProcess([] {
    if (!testing::limitAddressSpace(kRoom)) return std::string("no limit on the address space");
    try {
      MazeEditor editor;  // its history's budget follows the limit
      editor.setUpMaze(kLargest, kLargest);
      std::minstd_rand random(7);
      std::uniform_int_distribution<int> place(3, kLargest - 4);
      for (int stroke = 0; stroke < kStrokes; ++stroke) {
        editor.cursor = editor.cellIndex(place(random), place(random));
        editor.applyKey('Q');
      }
      const EditHistory& history = editor.history;
      std::string kept = "kept " + std::to_string(history.undoableSteps()) + " steps in " +
                         std::to_string(history.bytes()) + " bytes";
      if (!history.forgotForMemory()) return kept + ", none forgotten";
      if (history.bytes() > kRoom / 4 || history.undoableSteps() < kStrokes / 10) return kept;
      while (editor.applyKey('u')) {
      }
      return std::string("the oldest forgotten, the rest undone");
    } catch (const std::bad_alloc&) {
      return std::string("out of memory");
    }
  });
  EXPECT_EQ(outcome, "the oldest forgotten, the rest undone");
}

}  // namespace
}  // namespace torvin

// The MZ Editor's flows run on typed keys, for the tests of what they show, save and carry.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/version.h"
#include "editor/maze_flows.h"
#include "editor/save_location.h"
#include "editor/unsaved_maze.h"
#include "screens/prompt_histories.h"
#include "support/scripted_console.h"
#include "support/test_surroundings.h"

namespace torvin::testing {

using Flow = Done (*)(Console&, const Surroundings&, PromptHistories&);

// Load Maze as the MZ Editor menu runs it.
inline Done loadMaze(Console& console, const Surroundings& surroundings,
                     PromptHistories& histories) {
  return runLoadMaze(console, kVersionText, surroundings, histories);
}

// Saves go into the platform's save folder as it is when the flow runs (on POSIX in the test's
// own home), unless the test names a folder of its own.
inline Surroundings flowSurroundings(std::optional<std::string> saveFolder = std::nullopt) {
  return testSurroundings(saveFolder ? *saveFolder : systemSaveFolder());
}

// What a flow showed and answered.
struct FlowRun {
  std::vector<std::string> frames;
  std::string output;
  std::optional<Done> done;  // nothing while the flow has not answered
  bool ranOut = false;       // the keys ran out inside the flow
};

// Tests that run a flow on keys: `Run r = run(runNewMaze, keys);`.
class FlowTest : public ::testing::Test {
 protected:
  using Run = FlowRun;

  Run run(Flow flow, const std::string& keys) const {
    const Surroundings surroundings = flowSurroundings(saveFolder_);
    PromptHistories histories;
    ScriptedConsole s(keys);
    Run result;
    result.ranOut = s.run([&] { result.done = flow(s.console(), surroundings, histories); });
    result.frames = s.frames();
    result.output = s.output();
    return result;
  }

  std::optional<std::string> saveFolder_;  // see flowSurroundings
};

// How a flow ended when the keys ran out inside it.
struct Ending {
  bool ended = false;  // the session ended inside the flow
  bool carriesMaze = false;
  Maze maze;
};

inline Ending endOf(Flow flow, const std::string& keys) {
  const Surroundings surroundings = flowSurroundings();
  PromptHistories histories;
  ScriptedConsole scripted(keys);
  Ending ending;
  try {
    flow(scripted.console(), surroundings, histories);
  } catch (const UnsavedMazeLeft& left) {
    ending = {true, true, left.maze};
  } catch (const SessionEnded&) {
    ending.ended = true;
  }
  return ending;
}

inline std::string cellsOf(const Maze& maze) {
  return {maze.grid.begin(), maze.grid.end()};
}

}  // namespace torvin::testing

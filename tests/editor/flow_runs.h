// The MZ Editor's flows run on typed keys, for the tests of what they show, save and carry.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/version.h"
#include "editor/maze_flows.h"
#include "editor/unsaved_maze.h"
#include "support/scripted_console.h"

namespace torvin::testing {

using Flow = Done (*)(Console&);

// Load Maze as the MZ Editor menu runs it.
inline Done loadMaze(Console& console) {
  return runLoadMaze(console, kVersionText);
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

  static Run run(Flow flow, const std::string& keys) {
    ScriptedConsole s(keys);
    Run result;
    result.ranOut = s.run([&] { result.done = flow(s.console()); });
    result.frames = s.frames();
    result.output = s.output();
    return result;
  }
};

// How a flow ended when the keys ran out inside it.
struct Ending {
  bool ended = false;  // the session ended inside the flow
  bool carriesMaze = false;
  Maze maze;
};

inline Ending endOf(Flow flow, const std::string& keys) {
  ScriptedConsole scripted(keys);
  Ending ending;
  try {
    flow(scripted.console());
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

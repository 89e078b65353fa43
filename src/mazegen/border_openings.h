// The border cells a maze can be entered or left by, and the choice of its start and exit.
#pragma once

#include <vector>

#include "mazegen/lattice.h"
#include "mazegen/maze_random.h"

namespace torvin {

// A border cell next to a lattice cell: opening it adds a dead end to the maze and no loop.
struct BorderOpening {
  int gridIndex = 0;
  int cell = 0;           // the lattice cell it leads to
  bool entrance = false;  // on the top or left border, where the player starts
};

// Every border cell that touches a lattice cell: top, left, bottom, then right border.
std::vector<BorderOpening> borderOpenings(const Lattice& lattice);

// One of the top and left openings, each equally likely.
BorderOpening chooseEntrance(const std::vector<BorderOpening>& openings, MazeRandom& random);

// The opening with the longest path from the start through the carved maze, the first of
// equals in the order of borderOpenings; never the start itself.
BorderOpening farthestOpening(const Lattice& lattice, const std::vector<BorderOpening>& openings,
                              const BorderOpening& start);

}  // namespace torvin

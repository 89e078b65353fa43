// The carving algorithms that turn a lattice of walls into a perfect maze.
#pragma once

#include "mazegen/lattice.h"
#include "mazegen/maze_random.h"

namespace torvin {

// Grows the maze from a list of active cells, each step extending one of them into an uncarved
// neighbour. Taking the newest cell every time gives long winding corridors (a backtracker);
// taking a random one gives many short dead ends (like Prim's growth). newestPercent mixes them.
void carveGrowingTree(Lattice& lattice, int firstCell, int newestPercent, MazeRandom& random);

// Walks at random until boxed in, then hunts row by row for an uncarved cell next to the maze,
// links it and walks on from there: long corridors, with the side branches a player wanders into.
void carveHuntAndKill(Lattice& lattice, int firstCell, MazeRandom& random);

}  // namespace torvin

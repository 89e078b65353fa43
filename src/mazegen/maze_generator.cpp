// The built-in levels: a fresh perfect maze of a level's size and texture from a seed.
#include "mazegen/maze_generator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "mazegen/border_openings.h"
#include "mazegen/maze_carvers.h"

namespace torvin {

namespace {

enum class Carving { kGrowingTree, kHuntAndKill };

struct LevelPlan {
  int side;  // odd, so the lattice fills the grid up to the border
  Carving carving;
  int newestPercent;  // for the growing tree: how often it extends its newest cell
};

// Level 1 fits the game's 19 x 19 window whole; level 5 is near the largest maze a file holds.
// Early levels branch often into short dead ends; later ones wind in long corridors whose
// wrong turns run long before they end. A pure backtracker was left out: its path from start
// to exit runs through about a third of the maze, a long walk more than a hard search.
constexpr std::array<LevelPlan, kLastLevel> kLevelPlans{{
    {15, Carving::kGrowingTree, 0},
    {31, Carving::kGrowingTree, 25},
    {61, Carving::kGrowingTree, 50},
    {121, Carving::kGrowingTree, 75},
    {275, Carving::kHuntAndKill, 0},
}};

const LevelPlan& planFor(int level) {
  const int known = std::clamp(level, kFirstLevel, kLastLevel);
  return kLevelPlans[static_cast<std::size_t>(known - kFirstLevel)];
}

void carve(const LevelPlan& plan, Lattice& lattice, int firstCell, MazeRandom& random) {
  if (plan.carving == Carving::kHuntAndKill) {
    carveHuntAndKill(lattice, firstCell, random);
  } else {
    carveGrowingTree(lattice, firstCell, plan.newestPercent, random);
  }
}

// Spreads the bits of a value over the whole word, so close clock readings give unrelated seeds.
std::uint64_t mixBits(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

}  // namespace

Maze generateMaze(int level, std::uint64_t seed) {
  const LevelPlan& plan = planFor(level);
  MazeRandom random(seed);
  Lattice lattice(plan.side, plan.side);
  const std::vector<BorderOpening> openings = borderOpenings(lattice);
  const BorderOpening start = chooseEntrance(openings, random);
  carve(plan, lattice, start.cell, random);
  const BorderOpening exit = farthestOpening(lattice, openings, start);
  Maze maze = lattice.takeMaze();
  maze.grid[static_cast<std::size_t>(start.gridIndex)] = kStartCell;
  maze.grid[static_cast<std::size_t>(exit.gridIndex)] = kOpenCell;
  return maze;
}

std::uint64_t freshSeed() {
  // Some platforms give a deterministic random_device; the clock still makes two games differ.
  std::random_device device;
  const std::uint64_t deviceBits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  const auto clockTicks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return mixBits(deviceBits ^ mixBits(static_cast<std::uint64_t>(clockTicks)));
}

std::string levelName(int level) {
  return "Level " + std::to_string(level);
}

}  // namespace torvin

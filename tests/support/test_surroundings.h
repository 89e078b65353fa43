// Surroundings of a test's own: a fixed seed, and saves in the folder the test gives.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "surroundings/surroundings.h"

namespace torvin::testing {

inline constexpr std::uint64_t kTestSeed = 42;

// Every built-in game gets kTestSeed; saves go into saveFolder (ending in a separator) as the
// program writes them, and with no folder ("") every save is refused as it is without a home.
inline Surroundings testSurroundings(std::string saveFolder = "") {
  return {[] { return kTestSeed; }, std::move(saveFolder), fileMazeWriter()};
}

}  // namespace torvin::testing

// Which of the start and the exit a maze in the editor holds on its border.
#pragma once

namespace torvin {

// Each is true exactly while the grid holds its cell: "s" for the start, "e" for the exit.
struct Placement {
  bool start = false;
  bool exit = false;

  bool operator==(const Placement&) const = default;
};

}  // namespace torvin

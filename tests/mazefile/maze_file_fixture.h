// What the tests of maze files on disk share: a folder of their own, the example maze and
// header draws that give known multipliers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"
#include "support/temporary_folder.h"

namespace torvin::testing {

inline std::vector<char> cells(const std::string& text) {
  return {text.begin(), text.end()};
}

// Each header multiplier is (draw mod 184) + 93, so these draws give 100 and 200.
inline MultiplierDraw fixedDraws() {
  return [next = 0]() mutable { return next++ == 0 ? 7u : 107u + 184u * 5; };
}

// s11 / 101 / 1e1 as the editor holds it, and its file under the draws above.
inline const std::vector<char> kExample = cells("11s1011e1");
inline const std::string kExampleText = "100 200 23 46\n12#n110111";

class MazeFileTest : public ::testing::Test {
 protected:
  // Paths are handed over in UTF-8, as typed.
  std::string pathOf(const std::string& name) const { return utf8(folder_ / pathFromUtf8(name)); }
  static std::string contentsOf(const std::string& path) { return fileText(pathFromUtf8(path)); }
  static void put(const std::string& path, const std::string& text) {
    writeFile(pathFromUtf8(path), text);
  }
  // Everything in the folder tree, "/" between names, so that a stray temporary file shows up;
  // links are listed, not followed.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      const std::u8string name = entry.path().lexically_relative(folder_).generic_u8string();
      names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TemporaryFolder temporary_{"torvin-maze"};
  const std::filesystem::path folder_ = temporary_.path();
};

}  // namespace torvin::testing

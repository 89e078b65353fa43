// The longest names and paths saved (POSIX): 255 bytes a name between separators, 4,095 a path.
#include <gtest/gtest.h>

#include <string>

#include "editor/save_location.h"
#include "files/path_rules.h"

namespace torvin {
namespace {

// Checks path lengths built from counted filler letters, each limit at its last accepted byte and
// one past it, then joins a longest prompt name to a long save folder.
TEST(PathLengthTest, ANameMayTake255BytesAndAPath4095) {
  struct Case {
    const char* what;
    std::string path;
    bool fits;
  };
  const std::string longestName(255, 'n');
  const std::string longFolder = "/" + std::string(254, 'f');  // 255 bytes
  std::string longestPath;
  // Sixteen folders of 255 bytes make 4080; a seventeenth would pass 4095. The slash and 14
  // letters fill the rest, so every name stays within its own limit and one more byte can break
  // only the path's total.
  while (longestPath.size() + longFolder.size() <= 4095)
    longestPath += longFolder;
  longestPath += '/';
  longestPath.append(4095 - longestPath.size(), 'n');
  ASSERT_EQ(longestPath.size(), 4095u);
  const Case cases[] = {
      {"the longest name", "/home/player/map/" + longestName, true},
      {"a name one byte longer", "/home/player/map/" + longestName + "n", false},
      {"the longest name in a folder of the longest name", longFolder + "/" + longestName, true},
      {"a folder's name one byte too long", "/" + longestName + "f/maze.mz", false},
      {"the longest path", longestPath, true},
      {"a path one byte longer", longestPath + "n", false},
  };
  for (const Case& c : cases) {
    const Result<> fits = checkPathLength(c.path);
    EXPECT_EQ(fits.ok() ? "fits" : fits.reason(), c.fits ? "fits" : "File name too long") << c.what;
  }
}

// Whatever the home folder's length: the name prompt's 255 bytes always fit behind it.
TEST(PathLengthTest, AnyNameTheSavePromptTakesFitsBehindTheSaveFolder) {
  // The folder takes 6 + 200 + 5 = 211 bytes, so the whole path is 466, well under the path limit.
  const std::string saveFolder = "/home/" + std::string(200, 'u') + "/map/";
  const Result<std::string> location = saveLocationFor(saveFolder, std::string(255, 'a'));
  ASSERT_TRUE(location.ok()) << location.reason();
  EXPECT_EQ(location.value(), saveFolder + std::string(255, 'a'));
}

}  // namespace
}  // namespace torvin

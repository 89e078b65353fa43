// Writing a maze under the first free name in a folder (POSIX): a dangling link holds its name,
// and the new file gets the mode of new files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"
#include "mazefile/maze_file_fixture.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::kExample;
using testing::MazeFileTest;

TEST_F(MazeFileTest, AFreeNameSkipsADanglingLinkAndGetsTheModeOfNewFiles) {
  // Nothing is written through the link, though what it points to does not exist.
  fs::create_symlink(folder_ / "elsewhere.mz", folder_ / "recovered.mz");

  const Result<std::string> kept =
      writeMazeFileUnderFreeName(folder_.string(), "recovered", 3, 3, kExample);
  ASSERT_TRUE(kept.ok()) << kept.reason();
  EXPECT_EQ(kept.value(), (folder_ / "recovered-2.mz").string());
  EXPECT_FALSE(fs::exists(folder_ / "elsewhere.mz"));
  EXPECT_EQ(entries(), (std::vector<std::string>{"recovered-2.mz", "recovered.mz"}));
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(kept.value()).permissions(), static_cast<fs::perms>(0666 & ~mask));
}

}  // namespace
}  // namespace torvin

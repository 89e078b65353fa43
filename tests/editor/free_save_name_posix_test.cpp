// The name offered for a maze from a share code (POSIX): a named pipe or a link takes its name,
// and no link is followed, so a save never goes through one out of the save folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "editor/free_save_name.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

TEST(FreeSaveNameTest, APipeOrALinkTakesItsNameWhereverTheLinkPoints) {
  struct Case {
    const char* what;
    void (*arrange)(const fs::path& map);
  };
  const Case cases[] = {
      {"a named pipe",
       [](const fs::path& map) { ASSERT_EQ(mkfifo((map / "shared.mz").c_str(), 0600), 0); }},
      {"a dangling link",
       [](const fs::path& map) {
         fs::create_symlink(map.parent_path() / "elsewhere.mz", map / "shared.mz");
       }},
      {"a link to a folder",
       [](const fs::path& map) {
         fs::create_directory_symlink(map.parent_path(), map / "shared.mz");
       }},
  };
  for (const Case& c : cases) {
    const TemporaryFolder map;
    c.arrange(map.path());
    EXPECT_EQ(freeSaveName(map.path().string() + "/", kSharedMazeStem), "shared-2.mz") << c.what;
  }
}

}  // namespace
}  // namespace torvin

// The name offered for a maze from a share code: the first that nothing in the save folder has.
#include "editor/free_save_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;
using testing::utf8;
using testing::writeFile;

// The bare name is tried first, then numbers from 2 up. Files and folders count alike, since
// either would stand in the way of a new file.
TEST(FreeSaveNameTest, AFileOrAFolderTakesItsName) {
  struct Case {
    const char* what;
    void (*arrange)(const fs::path& map);
    const char* offered;
  };
  const Case cases[] = {
      {"nothing there", [](const fs::path&) {}, "shared.mz"},
      {"a file", [](const fs::path& map) { writeFile(map / "shared.mz", "a maze"); },
       "shared-2.mz"},
      {"a folder", [](const fs::path& map) { fs::create_directory(map / "shared.mz"); },
       "shared-2.mz"},
      {"a file and a folder",
       [](const fs::path& map) {
         // The two kinds are mixed on purpose: the search must pass the file and then the folder
         // to reach 3.
         writeFile(map / "shared.mz", "a maze");
         fs::create_directory(map / "shared-2.mz");
       },
       "shared-3.mz"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so nothing from an earlier case takes a name.
    const TemporaryFolder map;
    c.arrange(map.path());
    EXPECT_EQ(freeSaveName(utf8(map.path()) + "/", kSharedMazeStem), c.offered) << c.what;
  }
}

}  // namespace
}  // namespace torvin

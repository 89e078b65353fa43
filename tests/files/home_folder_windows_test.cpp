// The home and save folders on Windows: the profile folder and "C:\map\".
#include "editor/save_location.h"
#include "files/home_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace torvin {
namespace {

TEST(HomeFolderWindowsTest, TildeMeansTheProfileFolder) {
  const std::string home = homeFolder();
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(expandHome("~\\mazes\\a.mz"), home + "\\mazes\\a.mz");
  EXPECT_EQ(expandHome("~/a.mz"), home + "/a.mz");
  EXPECT_EQ(expandHome("~"), home);
  EXPECT_EQ(expandHome("~user\\a.mz"), "~user\\a.mz");
  EXPECT_EQ(expandHome("C:\\~\\a.mz"), "C:\\~\\a.mz");
}

TEST(HomeFolderWindowsTest, SavesGoToTheMapFolderOnDriveC) {
  EXPECT_EQ(systemSaveFolder(), "C:\\map\\");
}

}  // namespace
}  // namespace torvin

// The longest path saved on Windows: 255 bytes in all, so 248 for a name behind C:\map\.
#include <gtest/gtest.h>

#include <string>

#include "editor/save_location.h"
#include "files/path_rules.h"

namespace torvin {
namespace {

TEST(PathLengthTest, APathMayTake255Bytes) {
  EXPECT_TRUE(checkPathLength("C:\\" + std::string(252, 'n')).ok());
  const Result<> refused = checkPathLength("C:\\" + std::string(253, 'n'));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.reason(), "File name too long");

  EXPECT_TRUE(saveLocationFor("C:\\map\\", std::string(248, 'a')).ok());
  EXPECT_FALSE(saveLocationFor("C:\\map\\", std::string(249, 'a')).ok());
}

}  // namespace
}  // namespace torvin

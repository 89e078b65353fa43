// The paths Windows takes for a device or a file's stream: refused on every build alike.
#include "files/windows_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace torvin {
namespace {

struct NameCase {
  std::string_view path;
  std::string_view refusal;  // "" when the path is a file's
};

const NameCase kCases[] = {
    {"con", kReservedDeviceName},
    {"C:\\map\\NUL.mz", kReservedDeviceName},
    {"Aux.tar.gz", kReservedDeviceName},
    {"prn.", kReservedDeviceName},
    {"com1 .txt", kReservedDeviceName},
    {"nul. . ", kReservedDeviceName},
    {"LPT9", kReservedDeviceName},
    {"com\xC2\xB9.mz", kReservedDeviceName},  // COM with a superscript one
    {"conout$", kReservedDeviceName},
    {"C:/con/maze.mz", kReservedDeviceName},
    {"maze.mz:hidden", kColonInName},
    {"C:\\map\\a:b.mz", kColonInName},
    {"1:maze.mz", kColonInName},
    {"\\\\.\\COM1", kDevicePath},
    {"//?/C:/map/t1.mz", kDevicePath},
    {"C:\\map\\t1.mz", ""},
    {"d:maze.mz", ""},
    {"\\\\server\\share\\t1.mz", ""},
    {"console.mz", ""},
    {"com10.mz", ""},
    {"com0", ""},
    {"lpt", ""},
    {"nul_maze.mz", ""},
    {" nul", ""},
    {"mazes\\auxiliary\\t1.mz", ""},
};

TEST(WindowsNamesTest, RefusesDeviceNamesStreamsAndDevicePaths) {
  for (const NameCase& c : kCases) {
    const Result<> checked = checkWindowsFilePath(c.path);
    EXPECT_EQ(checked.ok() ? "" : checked.reason(), c.refusal) << c.path;
  }
}

}  // namespace
}  // namespace torvin

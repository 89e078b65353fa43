// The words shown for system errors: the same on every platform, "File not found" for a missing
// file.
#include "files/system_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace torvin {
namespace {

TEST(SystemErrorText, NamesEachErrorAsTheFilePromptShowsIt) {
  struct Row {
    int error;
    const char* text;
    const char* openFailure;
  };
  const Row rows[] = {
      {ENOENT, "No such file or directory", "File not found"},
      {EACCES, "Permission denied", "Permission denied"},
      {ELOOP, "Too many levels of symbolic links", "Too many levels of symbolic links"},
      {ENOTDIR, "Not a directory", "Not a directory"},
      {EISDIR, "Is a directory", "Is a directory"},
      {ENAMETOOLONG, "File name too long", "File name too long"},
      {ENOSPC, "No space left on device", "No space left on device"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(systemErrorText(row.error), row.text) << row.error;
    EXPECT_EQ(openFailureText(row.error), row.openFailure) << row.error;
  }
}

}  // namespace
}  // namespace torvin

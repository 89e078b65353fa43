// A new file gets its name only while the name is free: a file found there is never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/atomic_file.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::TemporaryFolder;
using testing::utf8;
using testing::writeFile;

TEST(NewFileTest, CreatedUnderAFreeNameElseTheNameIsTakenAndNothingIsWritten) {
  struct Case {
    const char* what;
    const char* name;
    bool fileThere;        // a file holding "old" has the name beforehand
    const char* outcome;   // "created", "taken" or the failure's reason
    const char* contents;  // of the file afterwards, if one is there
  };
  const Case cases[] = {
      {"a free name, its folder made", "sub/new.mz", false, "created", "new"},
      {"a file there", "taken.mz", true, "taken", "old"},
      {"a folder there", "folder", false, "Is a directory", nullptr},
  };
  for (const Case& c : cases) {
    const TemporaryFolder folder;
    fs::create_directory(folder.path() / "folder");
    const fs::path path = folder.path() / c.name;
    if (c.fileThere) writeFile(path, "old");
    const Result<NewFileOutcome> created = createFileContents(utf8(path), "new");
    const std::string outcome = !created.ok()                                ? created.reason()
                                : created.value() == NewFileOutcome::Created ? "created"
                                                                             : "taken";
    EXPECT_EQ(outcome, c.outcome) << c.what;
    if (c.contents != nullptr) {
      EXPECT_EQ(fileText(path), c.contents) << c.what;
    }
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
      files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, c.outcome == std::string("Is a directory") ? 0 : 1) << c.what;
  }
}

}  // namespace
}  // namespace torvin

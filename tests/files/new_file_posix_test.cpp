// A new file on a file system that makes no hard links, keeps no permission bits of a file's own
// or has no rename that never replaces (POSIX): it is created all the same, and still never
// over a file there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "files/atomic_file.h"
#include "files/atomic_file_posix.h"
#include "support/temporary_folder.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::fileText;
using testing::TemporaryFolder;
using testing::writeFile;

int refusedWithEperm(const char* /*existing*/, const char* /*created*/) {
  errno = EPERM;
  return -1;
}

int refusedWithEinval(const char* /*from*/, const char* /*to*/) {
  errno = EINVAL;
  return -1;
}

int noRename(const char* /*from*/, const char* /*to*/) {
  errno = ENOSYS;
  return -1;
}

int modeRefused(int /*descriptor*/, mode_t /*mode*/) {
  errno = EPERM;
  return -1;
}

int gModeChanges = 0;

// The first change of mode (the temporary file's) is made, every later one fails.
int failsAfterTheFirstMode(int descriptor, mode_t mode) {
  if (++gModeChanges == 1) return fchmod(descriptor, mode);
  errno = EIO;
  return -1;
}

const auto kRenameWithoutReplacing = systemSaveCalls().renameWithoutReplacing;

struct Way {
  const char* what;
  SaveCalls calls;
};

// Where a file system refuses the hard link: a rename that does not replace, else a copy.
const Way kWays[] = {
    {"no hard links (FUSE)", {refusedWithEperm, kRenameWithoutReplacing, fchmod}},
    {"no hard links nor such a rename", {refusedWithEperm, refusedWithEinval, fchmod}},
    {"no hard links, an older system", {refusedWithEperm, noRename, fchmod}},
    {"no hard links nor modes of its own (FAT)",
     {refusedWithEperm, kRenameWithoutReplacing, modeRefused}},
    {"no hard links, such a rename nor modes", {refusedWithEperm, refusedWithEinval, modeRefused}},
};

std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(NewFileWithoutHardLinksTest, ANewFileIsCreatedAndATakenNameIsLeftAsItIs) {
  const mode_t mask = umask(0);
  umask(mask);
  for (const Way& way : kWays) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "taken.mz", "old");
    fs::create_symlink(folder.path() / "elsewhere.mz", folder.path() / "taken-2.mz");
    const SaveCallsReplaced replaced(way.calls);

    const Result<NewFileOutcome> created =
        createFileContents((folder.path() / "new.mz").string(), "new");
    ASSERT_TRUE(created.ok()) << way.what << ": " << created.reason();
    EXPECT_EQ(created.value(), NewFileOutcome::Created) << way.what;
    EXPECT_EQ(fileText(folder.path() / "new.mz"), "new") << way.what;
    if (way.calls.changeMode != modeRefused) {
      EXPECT_EQ(fs::status(folder.path() / "new.mz").permissions(),
                static_cast<fs::perms>(0666 & ~mask))
          << way.what;
    }
    const Result<NewFileOutcome> taken =
        createFileContents((folder.path() / "taken.mz").string(), "new");
    ASSERT_TRUE(taken.ok()) << way.what << ": " << taken.reason();
    EXPECT_EQ(taken.value(), NewFileOutcome::NameTaken) << way.what;
    EXPECT_EQ(fileText(folder.path() / "taken.mz"), "old") << way.what;

    // A dangling link holds its name too, and nothing is written through it.
    const Result<std::string> free =
        createUnderFreeName(folder.path().string(), "taken", ".mz", "free");
    ASSERT_TRUE(free.ok()) << way.what << ": " << free.reason();
    EXPECT_EQ(free.value(), (folder.path() / "taken-3.mz").string()) << way.what;
    EXPECT_EQ(fileText(free.value()), "free") << way.what;
    const Result<std::string> kept = createUnderFreeName(folder.path().string(), "kept", ".mz",
                                                         "kept", NewFileAccess::OwnerOnly);
    ASSERT_TRUE(kept.ok()) << way.what << ": " << kept.reason();
    if (way.calls.changeMode != modeRefused) {
      EXPECT_EQ(fs::status(kept.value()).permissions(), static_cast<fs::perms>(0600 & ~mask))
          << way.what;
    }
    // No temporary file is left.
    EXPECT_EQ(entriesOf(folder.path()), (std::vector<std::string>{"kept.mz", "new.mz", "taken-2.mz",
                                                                  "taken-3.mz", "taken.mz"}))
        << way.what;
  }
}

// A copy that cannot be finished is removed: no part of a file is left under the name.
TEST(NewFileWithoutHardLinksTest, ACopyThatFailsLeavesNothing) {
  const TemporaryFolder folder;
  gModeChanges = 0;
  const SaveCallsReplaced replaced({refusedWithEperm, refusedWithEinval, failsAfterTheFirstMode});
  const Result<NewFileOutcome> created =
      createFileContents((folder.path() / "new.mz").string(), "new");
  ASSERT_FALSE(created.ok());
  EXPECT_EQ(created.reason(), "Input/output error");
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace torvin

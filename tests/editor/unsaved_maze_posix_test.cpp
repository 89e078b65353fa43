// A changed maze is carried out of a failed save, and kept in ~/map under a free name, or in the
// next folder that takes it (POSIX, where the save folder follows HOME and the folder for
// temporary files TMPDIR).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/flow_runs.h"
#include "editor/maze_flows.h"
#include "editor/save_location.h"
#include "editor/unsaved_maze.h"
#include "files/atomic_file_posix.h"
#include "files/free_name.h"
#include "mazecode/share_code.h"
#include "mazefile/maze_file.h"
#include "support/environment_override.h"
#include "support/file_size_limit.h"
#include "support/temporary_home.h"
#include "support/unprivileged.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::cellsOf;
using testing::Ending;
using testing::endOf;

const Maze kMaze{3, 3, {'s', '1', '1', '1', '0', '1', '1', 'e', '1'}};

// The current folder changed while the object lives.
class CurrentFolderChange {
 public:
  explicit CurrentFolderChange(const fs::path& folder) { fs::current_path(folder); }
  ~CurrentFolderChange() { fs::current_path(old_); }
  CurrentFolderChange(const CurrentFolderChange&) = delete;
  CurrentFolderChange& operator=(const CurrentFolderChange&) = delete;

 private:
  fs::path old_ = fs::current_path();
};

// A home, a folder for temporary files (TMPDIR) and a current folder of the test's own.
struct KeepPlaces {
  testing::TemporaryHome home;
  testing::TemporaryFolder temporaryFiles{"torvin-tmp"};
  testing::TemporaryFolder current{"torvin-current"};
  testing::EnvironmentOverride tmpdir{"TMPDIR", temporaryFiles.path().string()};
  CurrentFolderChange into{current.path()};

  fs::path map() const { return home.path() / "map"; }
  std::vector<fs::path> all() const {
    return {home.path(), temporaryFiles.path(), fs::current_path()};
  }
};

// The files named recovered*.mz and the temporary files of a write in the folders, links
// not followed.
int countOf(const std::vector<fs::path>& folders, std::string_view prefix) {
  int count = 0;
  for (const fs::path& folder : folders) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
    }
  }
  return count;
}

// For a superuser's check as an unprivileged user (asUnprivilegedUser): the folders are theirs.
void giveToTheCheckingUser(const std::vector<fs::path>& folders) {
  if (geteuid() != 0) return;
  for (const fs::path& folder : folders) {
    ASSERT_EQ(lchown(folder.c_str(), testing::kUnprivilegedId, testing::kUnprivilegedId), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      ASSERT_EQ(lchown(entry.path().c_str(), testing::kUnprivilegedId, testing::kUnprivilegedId),
                0);
    }
  }
}

constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;

// Neither a failed save nor a name cut short by the end of the input leaves a file behind.
TEST(UnsavedMazeInHomeTest, AChangedMazeIsCarriedFromAFailedSaveAndFromANameCutShort) {
  const testing::TemporaryHome home;
  const fs::path map = home.path() / "map";
  struct Case {
    const char* where;
    std::string keys;  // the input ends after them
  };
  const Case cases[] = {
      {"the question after a failed save", "\r \x1byyblocked/x.mz\r"},
      {"a name cut short", "\r \x1byyabc"},
  };
  for (const Case& c : cases) {
    fs::remove_all(map);
    fs::create_directories(map);
    testing::writeFile(map / "blocked", "a file, not a folder");
    const Ending ending = endOf(runNewMaze, c.keys);
    EXPECT_TRUE(ending.ended) << c.where;
    ASSERT_TRUE(ending.carriesMaze) << c.where;
    EXPECT_EQ(cellsOf(ending.maze), "s11111111") << c.where;
    EXPECT_EQ(std::distance(fs::directory_iterator(map), {}), 1) << c.where;
  }
}

TEST(UnsavedMazeInHomeTest, TheFoldersAreTheSaveFolderThenTemporaryFilesThenTheCurrentOne) {
  const KeepPlaces places;
  const std::vector<KeepFolder> folders = keepFolders(systemSaveFolder());
  std::vector<std::string> paths;
  for (const KeepFolder& folder : folders)
    paths.push_back(folder.ok() ? folder.value() : folder.reason());
  EXPECT_EQ(paths,
            (std::vector<std::string>{places.map().string(), places.temporaryFiles.path().string(),
                                      fs::current_path().string()}));
}

TEST(UnsavedMazeInHomeTest, KeptInTheSaveFolderUnderAFreeNameWithTheHomeShownAsTilde) {
  const KeepPlaces places;
  const KeptMaze first = keepUnsavedMaze(kMaze, keepFolders(systemSaveFolder()));
  EXPECT_EQ(first.path, (places.map() / "recovered.mz").string());
  EXPECT_EQ(keptMazeNotice(first), "torvin: your unsaved maze was kept in ~/map/recovered.mz");
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(kMaze, keepFolders(systemSaveFolder()))),
            "torvin: your unsaved maze was kept in ~/map/recovered-2.mz");
}

// A maze kept in the save folder may be read as a saved one may; one kept in the temporary
// files' folder or the current one, which others may share, by its owner alone.
TEST(UnsavedMazeInHomeTest, OnlyItsOwnerMayReadAMazeKeptOutsideTheSaveFolder) {
  struct Case {
    const char* where;
    int refusing;  // how many of the folders refuse, each with a file in its place
    fs::perms permissions;
  };
  const Case cases[] = {
      {"the save folder", 0, static_cast<fs::perms>(0644)},
      {"the temporary files' folder", 1, fs::perms::owner_read | fs::perms::owner_write},
      {"the current folder", 2, fs::perms::owner_read | fs::perms::owner_write},
  };
  const mode_t mask = umask(022);
  for (const Case& c : cases) {
    const KeepPlaces places;
    if (c.refusing >= 1) testing::writeFile(places.map(), "in the way");
    if (c.refusing >= 2) {
      fs::remove_all(places.temporaryFiles.path());
      testing::writeFile(places.temporaryFiles.path(), "in the way");
    }
    const KeptMaze kept = keepUnsavedMaze(kMaze, keepFolders(systemSaveFolder()));
    ASSERT_FALSE(kept.lost()) << c.where;
    const fs::path folders[] = {places.map(), places.temporaryFiles.path(), fs::current_path()};
    EXPECT_EQ(fs::path(kept.path).parent_path(), folders[c.refusing]) << c.where;
    EXPECT_EQ(fs::status(kept.path).permissions(), c.permissions) << c.where;
  }
  umask(mask);
}

TEST(UnsavedMazeInHomeTest, AHomeFolderThatIsNotThereIsNotMadeForTheMaze) {
  const KeepPlaces places;
  const fs::path gone = places.home.path() / "gone";
  const testing::EnvironmentOverride home{"HOME", gone.string()};
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(kMaze, keepFolders(systemSaveFolder()))),
            "torvin: your unsaved maze was kept in " +
                (places.temporaryFiles.path() / "recovered.mz").string() +
                " (~/map: No such file or directory)");
  EXPECT_FALSE(fs::exists(gone));
}

// Where the file system makes no hard links (a FUSE or cloud mount), the maze stays in ~/map
// rather than going to the temporary files' folder.
TEST(UnsavedMazeInHomeTest, KeptInTheSaveFolderWhereItsFileSystemMakesNoHardLinks) {
  const KeepPlaces places;
  SaveCalls noLinks = systemSaveCalls();
  noLinks.link = [](const char* /*existing*/, const char* /*created*/) {
    errno = EPERM;
    return -1;
  };
  const SaveCallsReplaced replaced(noLinks);
  EXPECT_EQ(keptMazeNotice(keepUnsavedMaze(kMaze, keepFolders(systemSaveFolder()))),
            "torvin: your unsaved maze was kept in ~/map/recovered.mz");
  EXPECT_EQ(countOf(places.all(), ".torvin-save"), 0);
}

// Each folder that refuses the maze hands it on to the next, and only when every one refuses is
// it lost; no file is replaced and no part of one is left behind.
TEST(UnsavedMazeInHomeTest, AFolderThatRefusesHandsTheMazeOnToTheNext) {
  enum class Taker { TemporaryFiles, Current, None };
  struct Case {
    const char* what;
    void (*arrange)(const KeepPlaces&);
    Taker taker;
    std::string refusal;  // as the notice shows it
    bool noHome = false;
    bool fullDisk = false;  // no file may grow past a few bytes
  };
  const auto fileAsMap = [](const KeepPlaces& places) {
    testing::writeFile(places.map(), "in the way");
  };
  const auto nothingElseTakes = [](const KeepPlaces& places) {
    testing::writeFile(places.map(), "in the way");
    fs::permissions(places.temporaryFiles.path(), kReadOnly);
    fs::permissions(fs::current_path(), kReadOnly);
  };
  const Case cases[] = {
      {"a file in place of ~/map", fileAsMap, Taker::TemporaryFiles, "~/map: Not a directory"},
      {"a read-only ~/map",
       [](const KeepPlaces& places) {
         fs::create_directory(places.map());
         fs::permissions(places.map(), kReadOnly);
       },
       Taker::TemporaryFiles, "~/map: Permission denied"},
      {"~/map a dangling link",
       [](const KeepPlaces& places) {
         fs::create_directory_symlink(places.home.path() / "gone", places.map());
       },
       Taker::TemporaryFiles, "~/map: No such file or directory"},
      {"no home folder", [](const KeepPlaces&) {}, Taker::TemporaryFiles, "No home folder", true},
      {"every recovered name in ~/map taken",
       [](const KeepPlaces& places) {
         fs::create_directory(places.map());
         testing::writeFile(places.map() / "recovered.mz", "someone else's");
         for (int number = 2; number <= kMostFreeNameTries; ++number) {
           fs::create_hard_link(places.map() / "recovered.mz",
                                numberedName(places.map().string(), "recovered", ".mz", number));
         }
       },
       Taker::TemporaryFiles, "~/map: File exists"},
      {"~/map and the temporary files' folder refuse",
       [](const KeepPlaces& places) {
         testing::writeFile(places.map(), "in the way");
         fs::permissions(places.temporaryFiles.path(), kReadOnly);
       },
       Taker::Current, "~/map: Not a directory"},
      {"every folder refuses", nothingElseTakes, Taker::None, "~/map: Not a directory"},
      {"a full disk", [](const KeepPlaces&) {}, Taker::None, "~/map: File too large", false, true},
  };
  for (const Case& c : cases) {
    const KeepPlaces places;
    c.arrange(places);
    giveToTheCheckingUser(places.all());
    const int recoveredBefore = countOf(places.all(), "recovered");
    std::vector<KeepFolder> folders = keepFolders(systemSaveFolder());
    if (c.noHome) folders.front() = Failure{std::string(kNoHomeFolder)};
    const auto keep = [&] { return keptMazeNotice(keepUnsavedMaze(kMaze, folders)); };
    const std::string notice =
        c.fullDisk ? testing::underFileSizeLimit(5, keep) : testing::asUnprivilegedUser(keep);

    const fs::path takerFolder =
        c.taker == Taker::Current ? fs::current_path() : places.temporaryFiles.path();
    const fs::path kept = takerFolder / "recovered.mz";
    if (c.taker == Taker::None) {
      // The second line gives the code of the file a save would have written.
      const std::string lost =
          "torvin: your unsaved maze was lost: no folder took it (" + c.refusal + ")\n";
      const std::string codeLine = "torvin: open it again from its code: ";
      EXPECT_EQ(notice.substr(0, lost.size() + codeLine.size()), lost + codeLine) << c.what;
      const Result<SharedMaze> shared =
          decodeShareCode(notice.substr(lost.size() + codeLine.size()));
      ASSERT_TRUE(shared.ok()) << c.what << ": " << notice;
      EXPECT_EQ(cellsOf(shared.value().maze), "#11101101") << c.what;
      const std::string written = encodeMaze(3, 3, kMaze.grid, 101, 202);
      const std::string& file = shared.value().file;
      EXPECT_EQ(file.substr(file.find('\n')), written.substr(written.find('\n'))) << c.what;
    } else {
      EXPECT_EQ(notice,
                "torvin: your unsaved maze was kept in " + kept.string() + " (" + c.refusal + ")")
          << c.what;
      EXPECT_TRUE(readMazeFile(kept.string()).ok()) << c.what;
    }
    EXPECT_EQ(countOf(places.all(), "recovered"),
              recoveredBefore + (c.taker == Taker::None ? 0 : 1))
        << c.what;
    EXPECT_EQ(countOf(places.all(), ".torvin-save"), 0) << c.what;
  }
}

}  // namespace
}  // namespace torvin

// Tests of maze files on disk: saving safely into folders, and reading files back or refusing them.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"
#include "support/unprivileged.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::asUnprivilegedUser;
using testing::kUnprivilegedId;

std::vector<char> cells(const std::string& text) {
  return {text.begin(), text.end()};
}

// Each header multiplier is (draw mod 184) + 93, so these draws give 100 and 200.
MultiplierDraw fixedDraws() {
  return [next = 0]() mutable { return next++ == 0 ? 7u : 107u + 184u * 5; };
}

class MazeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "torvin-maze-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Everything in the folder tree, so that a stray temporary file shows up; links are listed,
  // not followed.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    collect(folder_, names);
    std::sort(names.begin(), names.end());
    return names;
  }
  void collect(const fs::path& folder, std::vector<std::string>& names) const {
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().lexically_relative(folder_).string());
      if (fs::is_directory(entry.symlink_status())) collect(entry.path(), names);
    }
  }

  fs::path folder_;
};

const std::vector<char> kExample = cells("11s1011e1");
const std::string kExampleText = "100 200 23 46\n12#n110111";

TEST_F(MazeFileTest, WritesIntoMissingFoldersAndReadsBack) {
  const std::string path = pathOf("new/sub/maze.mz");
  const Result<> written = writeMazeFile(path, 3, 3, kExample, fixedDraws());
  ASSERT_TRUE(written.ok()) << written.reason();
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(entries(), (std::vector<std::string>{"new", "new/sub", "new/sub/maze.mz"}));

  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask));

  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().rows, 3);
  EXPECT_EQ(read.value().columns, 3);
  EXPECT_EQ(read.value().grid, cells("11#101101"));
}

TEST_F(MazeFileTest, ReplacingKeepsTheFileModeAndOwnerAndLeavesNoTemporaryFile) {
  const std::string path = pathOf("maze.mz");
  put(path, "an older maze");
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  fs::permissions(path, mode);
  // Only the superuser can give the file away; it must get it back after the save.
  const bool giveAway = geteuid() == 0;
  if (giveAway) {
    ASSERT_EQ(chown(path.c_str(), kUnprivilegedId, 0), 0);
  }

  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok());
  EXPECT_EQ(contentsOf(path), kExampleText);
  EXPECT_EQ(fs::status(path).permissions(), mode);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, giveAway ? kUnprivilegedId : geteuid());
  EXPECT_EQ(entries(), std::vector<std::string>{"maze.mz"});
}

// Each link is made in the folder, pointing at its target as written; saving to the link
// must replace the file it reaches (made beforehand when `before` is set) and leave the link.
struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link name, target as written
  std::string reached;                                     // relative to the folder
  bool before;
};

class MazeWriteThroughLinks : public MazeFileTest,
                              public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MazeWriteThroughLinks, ReplacesTheFileTheLinkPointsTo) {
  const LinkCase& c = GetParam();
  fs::create_directories(folder_ / "elsewhere");
  if (c.before) {
    put(pathOf(c.reached), "an older maze");
    fs::permissions(pathOf(c.reached), fs::perms::owner_read | fs::perms::owner_write);
  }
  for (const auto& [link, target] : c.links) {
    const std::string written = target.front() == '@' ? pathOf(target.substr(1)) : target;
    fs::create_symlink(written, folder_ / link);
  }
  const std::string first = c.links.front().first;

  const Result<> written = writeMazeFile(pathOf(first), 3, 3, kExample, fixedDraws());
  ASSERT_TRUE(written.ok()) << written.reason();
  EXPECT_EQ(contentsOf(pathOf(c.reached)), kExampleText);
  for (const auto& link : c.links)
    EXPECT_TRUE(fs::is_symlink(folder_ / link.first)) << link.first;
  if (c.before) {
    EXPECT_EQ(fs::status(pathOf(c.reached)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
  // Nothing else appeared: no temporary file left behind in either folder.
  std::vector<std::string> expected{"elsewhere", c.reached};
  for (const auto& link : c.links)
    expected.push_back(link.first);
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(entries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Links, MazeWriteThroughLinks,
    ::testing::Values(
        LinkCase{"Relative", {{"link.mz", "elsewhere/real.mz"}}, "elsewhere/real.mz", true},
        LinkCase{"Absolute", {{"link.mz", "@elsewhere/real.mz"}}, "elsewhere/real.mz", true},
        LinkCase{"Chained",
                 {{"a.mz", "b.mz"}, {"b.mz", "elsewhere/real.mz"}},
                 "elsewhere/real.mz",
                 true},
        LinkCase{"ToNothingYet", {{"link.mz", "elsewhere/new.mz"}}, "elsewhere/new.mz", false}),
    [](const ::testing::TestParamInfo<LinkCase>& tested) {
      return std::string(tested.param.name);
    });

TEST_F(MazeFileTest, TimeSeededSavesKeepTheBodyAndMultipliersInRange) {
  const std::vector<char> grid = cells("1111s1110001101011e111111");
  std::string bodies[2];
  for (std::string& body : bodies) {
    const std::string path = pathOf("maze.mz");
    ASSERT_TRUE(writeMazeFile(path, 5, 5, grid).ok());
    const std::string text = contentsOf(path);
    int rowMultiplier = 0;
    int columnMultiplier = 0;
    ASSERT_EQ(std::sscanf(text.c_str(), "%d %d", &rowMultiplier, &columnMultiplier), 2);
    EXPECT_GE(std::min(rowMultiplier, columnMultiplier), 93);
    EXPECT_LE(std::max(rowMultiplier, columnMultiplier), 276);
    body = text.substr(text.find('\n') + 1);
    EXPECT_EQ(readMazeFile(path).value().grid, cells("1111#11100011010110111111"));
  }
  EXPECT_EQ(bodies[0], bodies[1]);
}

TEST_F(MazeFileTest, ExtremeDrawsGiveTheExtremeMultipliers) {
  const std::string path = pathOf("maze.mz");
  unsigned draws[] = {184u * 1000, 183u};
  MultiplierDraw draw = [&, next = 0]() mutable { return draws[next++]; };
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, draw).ok());
  EXPECT_EQ(contentsOf(path).substr(0, 14), "93 276 2 274\n1");
}

TEST_F(MazeFileTest, FailedSaveLeavesTheTargetIntact) {
  const std::string blocker = pathOf("maze.mz");
  fs::create_directory(blocker);
  put(blocker + "/inside", "kept");

  const Result<> written = writeMazeFile(blocker, 3, 3, kExample, fixedDraws());
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(written.reason(), "Is a directory");
  EXPECT_EQ(contentsOf(blocker + "/inside"), "kept");
  EXPECT_EQ(entries(), (std::vector<std::string>{"maze.mz", "maze.mz/inside"}));
}

// Permissions do not bind the superuser, so these run as an unprivileged user (see
// asUnprivilegedUser) who owns the folder and the file: only their modes stand in the way.
TEST_F(MazeFileTest, PermissionsRefuseTheSaveAndKeepTheOldFile) {
  fs::permissions(folder_, fs::perms::all);
  constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto kNoWrite = fs::perms::owner_read | fs::perms::owner_exec;
  struct Case {
    const char* name;
    fs::perms fileMode;
    fs::perms folderMode;
  };
  const Case cases[] = {
      {"read-only file", kReadOnly, fs::perms::owner_all},
      {"folder without write permission", fs::perms::owner_read | fs::perms::owner_write, kNoWrite},
  };
  for (const Case& c : cases) {
    const fs::path sub = folder_ / "sub";
    fs::create_directory(sub);
    const std::string path = (sub / "maze.mz").string();
    put(path, kExampleText);
    if (geteuid() == 0) {
      for (const fs::path& owned : {sub, fs::path(path)}) {
        ASSERT_EQ(chown(owned.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
      }
    }
    fs::permissions(path, c.fileMode);
    fs::permissions(sub, c.folderMode);

    const std::string reason = asUnprivilegedUser([&] {
      const Result<> written = writeMazeFile(path, 3, 3, cells("111111111"), fixedDraws());
      return written.ok() ? std::string("saved") : written.reason();
    });
    fs::permissions(sub, fs::perms::owner_all);
    EXPECT_EQ(reason, "Permission denied") << c.name;
    EXPECT_EQ(contentsOf(path), kExampleText) << c.name;
    EXPECT_EQ(fs::status(path).permissions(), c.fileMode) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(sub), {}), 1) << c.name;
    fs::remove_all(sub);
  }
}

struct WriteRefusal {
  const char* name;
  std::string file;
  int rows;
  int columns;
  std::size_t cells;
  std::string reason;
};

class MazeWriteRefusals : public MazeFileTest,
                          public ::testing::WithParamInterface<WriteRefusal> {};

TEST_P(MazeWriteRefusals, WritesNothing) {
  put(pathOf("plain"), "a file");
  fs::create_symlink("loop", folder_ / "loop");
  ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), 0600), 0);
  const WriteRefusal& refusal = GetParam();
  const std::vector<char> grid(refusal.cells, kWallCell);
  const Result<> written =
      writeMazeFile(pathOf(refusal.file), refusal.rows, refusal.columns, grid, fixedDraws());
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(written.reason(), refusal.reason);
  EXPECT_EQ(entries(), (std::vector<std::string>{"loop", "pipe", "plain"}));
  EXPECT_EQ(contentsOf(pathOf("plain")), "a file");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MazeWriteRefusals,
    ::testing::Values(
        WriteRefusal{"ParentIsAFile", "plain/maze.mz", 3, 3, 9, "Not a directory"},
        WriteRefusal{"FolderNameOnly", "sub/", 3, 3, 9, "Is a directory"},
        WriteRefusal{"LinkLoop", "loop", 3, 3, 9, "Too many levels of symbolic links"},
        WriteRefusal{"NamedPipe", "pipe", 3, 3, 9, "Not a regular file"},
        WriteRefusal{"NoRows", "maze.mz", 0, 3, 0, "Maze size out of range"},
        WriteRefusal{"TooManyColumns", "maze.mz", 3, 277, 831, "Maze size out of range"},
        WriteRefusal{"GridTooSmall", "maze.mz", 3, 3, 8, "Grid does not match the maze size"},
        WriteRefusal{"GridTooLarge", "plain", 3, 3, 10, "Grid does not match the maze size"}),
    [](const ::testing::TestParamInfo<WriteRefusal>& tested) {
      return std::string(tested.param.name);
    });

TEST_F(MazeFileTest, LargestMazeRoundTripsThroughAFile) {
  std::vector<char> grid(kMaxMazeSide * kMaxMazeSide);
  for (std::size_t cell = 0; cell < grid.size(); ++cell) {
    grid[cell] = (cell * 7919 % 13 < 6) ? kOpenCell : kWallCell;
  }
  grid[5] = kEditorStart;
  grid[kMaxMazeSide] = kEditorExit;
  const std::string path = pathOf("big.mz");
  ASSERT_TRUE(writeMazeFile(path, kMaxMazeSide, kMaxMazeSide, grid).ok());

  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  grid[5] = kStartCell;
  grid[kMaxMazeSide] = kOpenCell;
  EXPECT_EQ(read.value().grid, grid);
}

TEST_F(MazeFileTest, ReadStopsOnceTheGridIsFull) {
  const std::string path = pathOf("maze.mz");
  put(path, kExampleText + std::string(8 << 20, '\xff'));
  const Result<Maze> read = readMazeFile(path);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value().grid, cells("11#101101"));
}

// A path that names no file, or no regular file, is refused at once with the system's reason.
TEST_F(MazeFileTest, ReadRefusesWhatIsNotAMazeFile) {
  ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), 0600), 0);
  put(pathOf("empty.mz"), "");
  put(pathOf("plain"), "a file");
  fs::create_symlink("loop", folder_ / "loop");
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = pathOf("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  const std::pair<std::string, std::string> cases[] = {
      {pathOf("missing.mz"), "File not found"},
      {"", "File not found"},
      {folder_.string(), "Is a directory"},
      {pathOf("pipe"), "Not a regular file"},
      {socketPath, "Not a regular file"},
      {"/dev/null", "Not a regular file"},
      {pathOf("plain/maze.mz"), "Not a directory"},
      {pathOf("loop"), "Too many levels of symbolic links"},
      {pathOf("empty.mz"), "Not a maze file (incomplete header)"},
  };
  for (const auto& [path, reason] : cases)
    EXPECT_EQ(readMazeFile(path).reason(), reason) << path;
  close(listening);
}

// As above, the reads run as an unprivileged user, to whom neither the file nor the folder is open.
TEST_F(MazeFileTest, ReadRefusesWhatTheUserMayNotRead) {
  fs::permissions(folder_, fs::perms::all);
  put(pathOf("locked.mz"), kExampleText);
  fs::permissions(pathOf("locked.mz"), fs::perms::none);
  fs::create_directory(folder_ / "closed");
  put(pathOf("closed/maze.mz"), kExampleText);
  fs::permissions(folder_ / "closed", fs::perms::none);

  const std::string reasons = asUnprivilegedUser([&] {
    return readMazeFile(pathOf("locked.mz")).reason() + "|" +
           readMazeFile(pathOf("closed/maze.mz")).reason();
  });
  fs::permissions(folder_ / "closed", fs::perms::owner_all);
  EXPECT_EQ(reasons, "Permission denied|Permission denied");
}

}  // namespace
}  // namespace torvin

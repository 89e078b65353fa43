// Tests of maze files on disk that need POSIX file kinds, modes and limits: permission bits and
// owners kept, symbolic links written through, named pipes, sockets and devices refused, and
// writes past the file-size limit.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mazefile/maze_file.h"
#include "mazefile/maze_file_fixture.h"
#include "support/file_size_limit.h"
#include "support/unprivileged.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;
using testing::asUnprivilegedUser;
using testing::cells;
using testing::fixedDraws;
using testing::kExample;
using testing::kExampleText;
using testing::kUnprivilegedId;
using testing::MazeFileTest;

TEST_F(MazeFileTest, ANewFileGetsTheModeOfNewFiles) {
  const std::string path = pathOf("maze.mz");
  ASSERT_TRUE(writeMazeFile(path, 3, 3, kExample, fixedDraws()).ok());
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask));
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

TEST_F(MazeFileTest, ALinkLoopOrANamedPipeIsNotWrittenTo) {
  fs::create_symlink("loop", folder_ / "loop");
  ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"loop", "Too many levels of symbolic links"},
      {"pipe", "Not a regular file"},
  };
  for (const auto& [file, reason] : cases) {
    const Result<> written = writeMazeFile(pathOf(file), 3, 3, kExample, fixedDraws());
    ASSERT_FALSE(written.ok()) << file;
    EXPECT_EQ(written.reason(), reason) << file;
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"loop", "pipe"}));
}

// As on a full disk: each way of writing fails with the reason, the old file keeps its contents
// and no part of a file is left behind, though the first bytes were written.
TEST_F(MazeFileTest, PastTheFileSizeLimitEachWriteFailsAndLeavesNoTemporaryFile) {
  put(pathOf("old.mz"), kExampleText);
  const std::string reasons = testing::underFileSizeLimit(5, [&] {
    const auto reasonOf = [](const auto& written) {
      return written.ok() ? std::string("written") : written.reason();
    };
    const std::vector<char> walls = cells("111111111");
    return reasonOf(writeMazeFile(pathOf("old.mz"), 3, 3, walls, fixedDraws())) + "; " +
           reasonOf(writeNewMazeFile(pathOf("new.mz"), 3, 3, walls)) + "; " +
           reasonOf(writeMazeFileUnderFreeName(folder_.string(), "recovered", 3, 3, walls));
  });
  EXPECT_EQ(reasons, "File too large; File too large; File too large");
  EXPECT_EQ(contentsOf(pathOf("old.mz")), kExampleText);
  EXPECT_EQ(entries(), (std::vector<std::string>{"old.mz"}));
}

// A path that names no regular file is refused at once with the system's reason; a named pipe
// is not waited on.
TEST_F(MazeFileTest, ReadRefusesPipesSocketsDevicesAndBrokenPaths) {
  ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), 0600), 0);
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
      {pathOf("pipe"), "Not a regular file"},
      {socketPath, "Not a regular file"},
      {"/dev/null", "Not a regular file"},
      {pathOf("plain/maze.mz"), "Not a directory"},
      {pathOf("loop"), "Too many levels of symbolic links"},
  };
  for (const auto& [path, reason] : cases) {
    const Result<Maze> read = readMazeFile(path);
    ASSERT_FALSE(read.ok()) << path;
    EXPECT_EQ(read.reason(), reason) << path;
  }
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

// A home folder of a test's own, for tests of what the program keeps in ~/map (POSIX, where the
// home folder is HOME; on Windows saves go to C:\map\ whatever the home).
#pragma once

#include <filesystem>

#include "support/environment_override.h"
#include "support/temporary_folder.h"

namespace torvin::testing {

// Points HOME at a fresh temporary folder while the object lives, then back where it was.
class TemporaryHome {
 public:
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_{"torvin-home"};
  EnvironmentOverride home_{"HOME", folder_.path().string()};
};

}  // namespace torvin::testing

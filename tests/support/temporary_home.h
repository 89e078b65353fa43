// A home folder of a test's own, for tests of what the program keeps in ~/map (POSIX, where the
// home folder is HOME; on Windows saves go to C:\map\ whatever the home).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/temporary_folder.h"

namespace torvin::testing {

// Points HOME at a fresh temporary folder while the object lives, then back where it was.
class TemporaryHome {
 public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_{"torvin-home"};
  std::optional<std::string> oldHome_;
};

}  // namespace torvin::testing

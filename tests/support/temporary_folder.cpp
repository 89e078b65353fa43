// Folders of a test's own in the user's temporary folder, removed with all they hold afterwards,
// and whole files read and written in them.
#include "support/temporary_folder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace torvin::testing {

namespace {

namespace fs = std::filesystem;

constexpr int kNameTries = 100;

// Everything under `folder` open to its owner again, so that it can be removed.
void openToOwner(const fs::path& folder) {
  std::error_code ignored;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (fs::recursive_directory_iterator it(folder, ignored), end; !ignored && it != end;
       it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
}

}  // namespace

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
  std::random_device seed;
  std::mt19937_64 draw(seed());
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    fs::path candidate = fs::temp_directory_path() /
                         (std::string(prefix) + "-" + std::to_string(draw() % 1000000000));
    if (fs::create_directory(candidate)) {
      fs::permissions(candidate, fs::perms::owner_all);
      path_ = std::move(candidate);
      return;
    }
  }
  throw std::runtime_error("no free name for a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  openToOwner(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path pathFromUtf8(std::string_view path) {
  return fs::path(std::u8string(path.begin(), path.end()));
}

std::string fileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace torvin::testing

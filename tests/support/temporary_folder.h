// Folders of a test's own in the user's temporary folder, removed with all they hold afterwards,
// and whole files read and written in them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvin::testing {

// A new, empty folder in the user's temporary folder that only its owner may enter, removed
// with everything in it when the object goes (permissions a test took away are given back
// first).
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix = "torvin");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A path as the program takes it, typed or handed over: UTF-8 on every platform.
std::string utf8(const std::filesystem::path& path);
std::filesystem::path pathFromUtf8(std::string_view path);

// The file's bytes; "" when it cannot be read.
std::string fileText(const std::filesystem::path& path);
// Creates or empties the file and writes the bytes as they are (no line end conversion).
void writeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace torvin::testing

// The name a save offers for a maze that came from no file: one that replaces nothing.
#include "editor/free_save_name.h"

#include "editor/save_location.h"
#include "files/atomic_file.h"
#include "files/free_name.h"

namespace torvin {

namespace {

constexpr std::string_view kMazeExtension = ".mz";

}  // namespace

std::string freeSaveName(std::string_view saveFolder, std::string_view stem) {
  for (int number = 1; number <= kMostFreeNameTries; ++number) {
    std::string name = numberedFileName(stem, kMazeExtension, number);
    const Result<std::string> location = saveLocationFor(saveFolder, name);
    if (!location.ok()) break;
    if (!isNameTaken(location.value())) return name;
  }
  return numberedFileName(stem, kMazeExtension, 1);
}

}  // namespace torvin

// The names tried, in order, when a file must be created without replacing another.
#include "files/free_name.h"

namespace torvin {

std::string numberedFileName(std::string_view stem, std::string_view extension, int number) {
  std::string name(stem);
  if (number > 1) {
    name += '-';  // a char: "-" + a string makes GCC 12 at -O3 warn falsely (GCC bug 105651)
    name += std::to_string(number);
  }
  return name + std::string(extension);
}

std::string numberedName(const std::string& folder, std::string_view stem,
                         std::string_view extension, int number) {
  std::string name = folder;
  // A root ("/", "C:\") ends in its separator already.
  if (name.empty() || (name.back() != '/' && name.back() != '\\')) name += '/';
  name += numberedFileName(stem, extension, number);
  return name;
}

}  // namespace torvin

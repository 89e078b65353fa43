// The names tried, in order, when a file must be created without replacing another.
#pragma once

#include <string>
#include <string_view>

namespace torvin {

// How far the numbering goes before a folder counts as full.
inline constexpr int kMostFreeNameTries = 9999;

// stem + extension for number 1, then stem-2 + extension, stem-3 ...
std::string numberedFileName(std::string_view stem, std::string_view extension, int number);

// folder/stem + extension for number 1, then folder/stem-2 + extension, stem-3 ...; a folder that
// ends in a separator (a root) gets no other.
std::string numberedName(const std::string& folder, std::string_view stem,
                         std::string_view extension, int number);

}  // namespace torvin

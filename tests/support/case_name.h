// Table-driven tests name each case by its description, made a GoogleTest name.
#pragma once

#include <cctype>
#include <string>

namespace torvin::testing {

// The description with every character but letters and digits turned into '_'.
inline std::string caseName(std::string description) {
  for (char& c : description) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return description;
}

// For INSTANTIATE_TEST_SUITE_P: names a case by its `name` field.
struct ByCaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return caseName(info.param.name);
  }
};

}  // namespace torvin::testing

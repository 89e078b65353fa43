// An environment variable set for a test, then put back as it was.
#pragma once

#include <optional>
#include <string>

namespace torvin::testing {

// Sets the variable while the object lives, then gives it back its old value, or unsets it.
class EnvironmentOverride {
 public:
  EnvironmentOverride(std::string name, const std::string& value);
  ~EnvironmentOverride();
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace torvin::testing

// Running a check in a child process of its own, for what a test must not do to itself: give up
// privileges, lower a limit, or die of a signal.
#pragma once

#include <functional>
#include <string>

namespace torvin::testing {

// What a check that ends the child's run without an answer gives.
inline constexpr const char* kCheckDidNotFinish = "check did not finish";

// Runs check in a forked child and gives back its text; kCheckDidNotFinish when the child
// does not end normally (killed by a signal, say).
std::string inChildProcess(const std::function<std::string()>& check);

}  // namespace torvin::testing

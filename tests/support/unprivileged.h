// Running a check as a user without privileges, for permission cases that do not bind the
// superuser.
#pragma once

#include <functional>
#include <string>

namespace torvin::testing {

// The user id a superuser's check runs as ("nobody").
inline constexpr unsigned kUnprivilegedId = 65534;

// Runs check and gives back its text. For the superuser it runs in a child process that has
// given up its privileges to kUnprivilegedId, so the files it uses must be reachable by that
// user; "cannot drop privileges" or "check did not finish" when that goes wrong.
std::string asUnprivilegedUser(const std::function<std::string()>& check);

}  // namespace torvin::testing

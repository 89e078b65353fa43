// Running a check as a user without privileges, for permission cases that do not bind the
// superuser.
#include "support/unprivileged.h"

#include <grp.h>
#include <unistd.h>

#include "support/child_process.h"

namespace torvin::testing {

namespace {

bool dropPrivileges() {
  return setgroups(0, nullptr) == 0 && setgid(kUnprivilegedId) == 0 && setuid(kUnprivilegedId) == 0;
}

}  // namespace

std::string asUnprivilegedUser(const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  return inChildProcess([&] { return dropPrivileges() ? check() : "cannot drop privileges"; });
}

}  // namespace torvin::testing

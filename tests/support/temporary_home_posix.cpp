// A home folder of a test's own, for tests of what the program keeps in ~/map (POSIX).
#include <cstdlib>

#include "support/temporary_home.h"

namespace torvin::testing {

TemporaryHome::TemporaryHome() {
  if (const char* old = std::getenv("HOME")) oldHome_ = old;
  setenv("HOME", path().c_str(), 1);
}

TemporaryHome::~TemporaryHome() {
  if (oldHome_) {
    setenv("HOME", oldHome_->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

}  // namespace torvin::testing

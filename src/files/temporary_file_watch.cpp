// The one watch of the temporary files that writes make, when a program has set one.
#include "files/temporary_file_watch.h"

namespace torvin {

namespace {

// The program runs its writes on one thread; the watch is set before the first of them.
const TemporaryFileWatch* currentWatch = nullptr;

}  // namespace

void watchTemporaryFiles(const TemporaryFileWatch* watch) {
  currentWatch = watch;
}

void enterTemporaryStep() {
  if (currentWatch != nullptr) currentWatch->enter();
}

void leaveTemporaryStep(const char* temporaryPath) {
  if (currentWatch != nullptr) currentWatch->leave(temporaryPath);
}

}  // namespace torvin

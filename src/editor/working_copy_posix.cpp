// A copy of the maze being edited: a terminal's session ends through the program (POSIX).
#include "editor/working_copy.h"

namespace torvin {

void keepWorkingCopy(int /*rows*/, int /*columns*/, const std::vector<char>& /*grid*/) {}

void dropWorkingCopy() {}

}  // namespace torvin

// The folders besides the home folder where the system lets a program keep files: its folder for
// temporary files and the current folder.
#pragma once

#include <string>

namespace torvin {

// The system's folder for temporary files (TMPDIR, else /tmp; on Windows the one GetTempPath
// names), without a trailing separator unless it is a root; "" where files kept there do not
// outlive the program (a web page keeps only its home folder).
std::string temporaryFilesFolder();

// The current folder, absolute, without a trailing separator unless it is a root; "" when it
// cannot be told (it was removed, say) or files kept there do not outlive the program.
std::string currentFolder();

}  // namespace torvin

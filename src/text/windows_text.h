// Text between the Windows wide-character calls and the program's own bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// The program's bytes are in the console's encoding: code page 949 when the console
// shows it, else UTF-8, which the console is switched to.
std::string narrowText(std::wstring_view wide);
std::wstring wideText(std::string_view narrow);

// The process's arguments after its name, from the wide command line: the narrow argv is in the
// ANSI code page, which cannot hold every file name.
std::vector<std::string> wideCommandLineArguments();

}  // namespace torvin

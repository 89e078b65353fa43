// The platform's side of the game's command line: its arguments, and where its help points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// The arguments after the program's name, in the encoding that the file functions take.
std::vector<std::string> programArguments(int argc, char** argv);

// Where the help sends the user for everything else, the keys and the files.
std::string_view manualPointer();

}  // namespace torvin

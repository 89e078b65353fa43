// The platform's side of the tool's standard streams and command line.
#pragma once

#include <string>
#include <vector>

namespace torvin {

// Makes standard input and output carry bytes as they are, with no line end conversion.
void useBinaryStandardStreams();

// Whether standard output is a terminal (a console on Windows).
bool standardOutputIsTerminal();

// The arguments after the program's name, in the encoding that the file functions take.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace torvin

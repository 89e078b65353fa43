// Entry point: builds the real surroundings, answers the command line or opens what it names,
// and shows the main menu until the user chooses Exit.
#include <clocale>

#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
  // Only the character type follows the user's locale: it picks the rendition
  // and lets line editing handle multi-byte characters; messages stay ASCII.
  std::setlocale(LC_CTYPE, "");
  return torvin::runProgram(torvin::systemSurroundings(), torvin::programArguments(argc, argv));
}

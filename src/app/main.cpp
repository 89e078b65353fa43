// Entry point: builds the real surroundings and shows the main menu until the user chooses Exit.
#include <clocale>

#include "app/program.h"

int main() {
  // Only the character type follows the user's locale: it picks the rendition
  // and lets line editing handle multi-byte characters; messages stay ASCII.
  std::setlocale(LC_CTYPE, "");
  return torvin::runProgram(torvin::systemSurroundings());
}

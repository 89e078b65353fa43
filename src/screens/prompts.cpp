// The screen conventions every screen shares: repeated text, yes/no questions, waiting for Enter.
#include "screens/prompts.h"

#include "keys/key_codes.h"
#include "terminal/console.h"

namespace torvin {

void printRepeated(Console& console, std::string_view text, int count) {
  for (int i = 0; i < count; ++i)
    console.print(text);
}

bool readYesNo(Console& console) {
  for (;;) {
    switch (console.readKey()) {
      case 'y':
      case 'Y':
        return true;
      case 'n':
      case 'N':
        return false;
      default:
        break;
    }
  }
}

void waitForEnter(Console& console) {
  while (console.readKey() != kEnter) {
  }
}

}  // namespace torvin

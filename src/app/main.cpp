// Entry point: shows the main menu until the user chooses Exit.
#include <clocale>
#include <csignal>

#include "app/menu.h"
#include "console/console.h"
#include "console/session_end.h"

int main() {
  // Only the character type follows the user's locale: it picks the rendition
  // and lets line editing handle multi-byte characters; messages stay ASCII.
  std::setlocale(LC_CTYPE, "");
  int endingSignal = 0;
  {
    auto console = torvin::Console::openStandard();
    try {
      torvin::Menu top(*console);
      while (top.done == 0)
        top.runMainMenu();
    } catch (const torvin::SessionEnded& ended) {
      endingSignal = ended.signal;
    }
  }  // the console puts the terminal back here, on every way out
  if (endingSignal != 0) {
    // End the way the signal would have, so the caller sees why.
    std::signal(endingSignal, SIG_DFL);
    std::raise(endingSignal);
  }
  return 0;
}

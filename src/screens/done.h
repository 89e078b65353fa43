// The done protocol: what a menu loop or a flow answers the loop that called it.
#pragma once

namespace torvin {

// Every menu that is shown again starts with its highlight on its first item.
enum class Done {
  ShowYourMenuAgain,  // the caller shows its own menu again
  UnwindToMainMenu,   // every loop on the way ends as well, up to the entry point's, which
                      // shows the main menu afresh
};

}  // namespace torvin

// The record every menu screen and menu loop works on, with its key navigation.
#include "app/menu.h"

#include "app/version.h"
#include "keys/key_codes.h"
#include "terminal/console.h"

namespace torvin {

namespace {

// The item `step` places away from cursor, round the ends. A record whose screen was
// never drawn has no items, and its highlight stays where it is.
int steppedItem(int cursor, int step, int itemCount) {
  if (itemCount < 1) return cursor;
  return (cursor + itemCount + step) % itemCount;
}

}  // namespace

Menu::Menu(Console& terminal) : console(terminal), version(kVersionText) {}

void Menu::navigate(int orientation) {
  for (;;) {
    const int key = console.readKey();
    const int previous = steppedItem(cursor, -1, itemCount);
    const int next = steppedItem(cursor, 1, itemCount);
    switch (key) {
      case kEnter:
        entered = true;
        return;
      case kEscape:
        if (itemCount > 0) cursor = itemCount - 1;
        escaped = true;
        return;
      case kUp:
        if (orientation == kVertical) cursor = previous;
        return;
      case kDown:
        if (orientation == kVertical) cursor = next;
        return;
      case kLeft:
        if (orientation == kHorizontal) cursor = previous;
        return;
      case kRight:
        if (orientation == kHorizontal) cursor = next;
        return;
      default:
        break;  // ignored: read the next key without a redraw
    }
  }
}

// The three-item loops: items 0 and 1 run an action on the local record, whose
// answer says whether to show this menu again; item 2 goes back.
Done Menu::runMenuLoop(void (Menu::*draw)(), const Action& first, const Action& second) {
  Menu local(console);
  for (;;) {
    local.cursor = 0;
    local.entered = false;
    (local.*draw)();
    while (!local.entered) {
      local.navigate(kVertical);
      (local.*draw)();
    }
    if (local.cursor == 2) return Done::ShowYourMenuAgain;
    if ((local.cursor == 0 ? first : second)(local) == Done::EndToo) return Done::EndToo;
  }
}

}  // namespace torvin

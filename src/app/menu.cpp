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

void Menu::navigate(Orientation orientation) {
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
        if (orientation == Orientation::Vertical) cursor = previous;
        return;
      case kDown:
        if (orientation == Orientation::Vertical) cursor = next;
        return;
      case kLeft:
        if (orientation == Orientation::Horizontal) cursor = previous;
        return;
      case kRight:
        if (orientation == Orientation::Horizontal) cursor = next;
        return;
      default:
        break;  // ignored: read the next key without a redraw
    }
  }
}

}  // namespace torvin

// Menu key navigation: wrap-around, Escape, keys across the menu's direction, ignored keys.
#include <gtest/gtest.h>

#include "app/menu.h"
#include "support/scripted_console.h"

namespace torvin {
namespace {

// Each case puts a menu in a known state, feeds it keys and compares the cursor and flags once
// navigate returns. One call handles a single acting key and skips ignored ones before it, so a
// caller has to call again for the next move. The console's run tells whether the keys ran out,
// which separates a navigate that returned from one still waiting for input.
struct NavigateCase {
  const char* name;
  Orientation orientation;
  int itemCount;
  int cursor;
  std::string keys;
  int cursorAfter;
  bool entered;
  bool escaped;
  std::size_t keysLeft;  // keys not read: navigate returned after the acting one
};

// An arrow across the menu's direction counts as acting: in "Kx" the K ends the call with the
// cursor unchanged, and the x stays unread.
const NavigateCase kCases[] = {
    {"down", Orientation::Vertical, 3, 0, "\x1b[B", 1, false, false, 0},
    {"up wraps to last", Orientation::Vertical, 3, 0, "\x1b[A", 2, false, false, 0},
    {"down wraps to first", Orientation::Vertical, 3, 2, "\x1b[B", 0, false, false, 0},
    {"capital P is down", Orientation::Vertical, 3, 0, "P", 1, false, false, 0},
    {"capital H is up", Orientation::Vertical, 3, 1, "H", 0, false, false, 0},
    {"left on vertical returns unchanged", Orientation::Vertical, 3, 1, "\x1b[D", 1, false, false,
     0},
    {"capital K on vertical returns unchanged", Orientation::Vertical, 3, 1, "Kx", 1, false, false,
     1},
    {"right on horizontal", Orientation::Horizontal, 5, 0, "\x1b[C", 1, false, false, 0},
    {"right wraps on horizontal", Orientation::Horizontal, 5, 4, "M", 0, false, false, 0},
    {"left wraps on horizontal", Orientation::Horizontal, 5, 0, "\x1b[D", 4, false, false, 0},
    {"up on horizontal returns unchanged", Orientation::Horizontal, 5, 2, "\x1b[A", 2, false, false,
     0},
    {"escape goes to the last item", Orientation::Vertical, 3, 0, "\x1b", 2, false, true, 0},
    {"enter", Orientation::Vertical, 3, 1, "\r", 1, true, false, 0},
    {"ignored keys are skipped", Orientation::Vertical, 3, 0, "p0 \nhk\x80\x1b[5~\r", 0, true,
     false, 0},
};

TEST(NavigateTest, Table) {
  for (const NavigateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::ScriptedConsole s(c.keys);
    Menu menu(s.console());
    // No screen is drawn here, so the item count that wrap-around needs is set by hand.
    menu.itemCount = c.itemCount;
    menu.cursor = c.cursor;
    bool ranOut = s.run([&] { menu.navigate(c.orientation); });
    EXPECT_FALSE(ranOut);
    EXPECT_EQ(menu.cursor, c.cursorAfter);
    EXPECT_EQ(menu.entered, c.entered);
    EXPECT_EQ(menu.escaped, c.escaped);
    // Reads one key per run until the script is empty; the successful reads are the keys navigate
    // left behind.
    std::size_t left = 0;
    while (!s.run([&] { s.console().readKey(); }))
      ++left;
    EXPECT_EQ(left, c.keysLeft);
  }
}

TEST(NavigateTest, IgnoredKeysAloneNeverReturn) {
  testing::ScriptedConsole s("p0 \nhkmz");
  Menu menu(s.console());
  menu.itemCount = 3;
  // Running out of keys is the expected end here: it shows that navigate was still reading after
  // the last ignored key.
  EXPECT_TRUE(s.run([&] { menu.navigate(Orientation::Vertical); }));
  EXPECT_EQ(menu.cursor, 0);
}

// A record whose screen was never drawn has no items: the keys raise their flags but
// have no item to move the highlight to.
TEST(NavigateTest, BeforeAnyDrawTheHighlightStaysOnTheFirstItem) {
  struct Case {
    const char* keys;
    Orientation orientation;
    bool entered;
    bool escaped;
  };
  // With a count of 0, a last item worked out as count - 1 would be -1, so Up, Left and Escape are
  // the keys most likely to push the cursor out of range.
  const Case cases[] = {
      {"\x1b[B", Orientation::Vertical, false, false},
      {"\x1b[A", Orientation::Vertical, false, false},
      {"\x1b[C", Orientation::Horizontal, false, false},
      {"\x1b[D", Orientation::Horizontal, false, false},
      {"\x1b", Orientation::Vertical, false, true},
      {"\r", Orientation::Horizontal, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testing::ScriptedConsole s(c.keys);
    Menu menu(s.console());
    // The call must still return after its key, even though there is nothing to move to.
    EXPECT_FALSE(s.run([&] { menu.navigate(c.orientation); }));
    EXPECT_EQ(menu.cursor, 0);
    EXPECT_EQ(menu.entered, c.entered);
    EXPECT_EQ(menu.escaped, c.escaped);
  }
}

}  // namespace
}  // namespace torvin

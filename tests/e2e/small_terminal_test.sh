#!/usr/bin/env bash
# A terminal smaller than 80 x 24 shows a notice instead of the screens and drops the keys
# typed meanwhile; grown again, it shows the screen that was due, exactly.
source "$(dirname "$0")/lib.sh"

resize() { tmux resize-window -t "$SESSION" -x "$1" -y "$2"; }

start_torvin
keys Down
wait_for "MZ Editor   │"
before=$(screen)

resize 60 20
wait_for "this one is 60 x 20."
expect_line 10 "  TORVIN needs a terminal of 80 x 24; this one is 60 x 20."
screen | grep -q "$VERSION_TEXT" && fail "the menu is still shown"
keys Down Enter Escape y
sleep 0.3
resize 40 30
wait_for "this one is 40 x 30."
expect_line 15 "  TORVIN needs a terminal of 80 x 24;"
expect_line 16 "          this one is 40 x 30."

resize 80 24
wait_for "$VERSION_TEXT"
[ "$(screen)" = "$before" ] || fail "the menu did not come back as it was"

# In the game too, and a larger terminal draws it again for its size: level 1's maze is
# smaller than the classic window, so the window stays 19 x 19 where it stood.
keys Up Enter
wait_for "ＮＥＷ  ＧＡＭＥ"
keys Enter Enter
wait_for "Total Moves: 0"
game=$(screen)
resize 79 24
wait_for "this one is 79 x 24."
keys Right Right Down
sleep 0.3
resize 100 30
wait_for "Total Moves: 0"
[ "$(screen | head -24)" = "$game" ] ||
  fail "the game did not come back as it was"

# Ctrl+C still ends the program at the notice.
resize 60 20
wait_for "this one is 60 x 20."
end_with_ctrl_c
echo "small terminal: ok"

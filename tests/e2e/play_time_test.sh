#!/usr/bin/env bash
# The time shown after a win leaves out a suspension: Ctrl+Z during play, seconds stopped, then fg.
source "$(dirname "$0")/lib.sh"

STOPPED_SECONDS=5

# 5 x 5, multipliers 1: the shortest way is Right 3, Down 2, Right 1.
#   11111 / #0001 / 11101 / 10000 / 11111
printf '1 1 5 5\n15#0311130111110415' > "$WORK/maze.mz"

new_session "env -i HOME='$HOME_DIR' LANG=C.UTF-8 PS1='$ ' TERM=\$TERM bash --norc --noprofile -i"
sleep 0.3
type_text "cd '$WORK' && '$TORVIN'"
keys Enter
wait_for "$VERSION_TEXT"
play_custom_game "$WORK/maze.mz"

keys Right
wait_for "Total Moves: 1"
keys C-z
wait_for "Stopped"
sleep "$STOPPED_SECONDS"
type_text "fg"
keys Enter
keys Right Right Down Down Right
wait_for "Congratulation! You find exit!"
# Had the stop counted, the time would be at least the seconds stopped.
line 24 | grep -qE '^  Moves 6, shortest way 6, time 0:0[0-3]$' ||
  fail "the time counts the suspension or the line is missing"

keys Enter
wait_for "ＴＯＲＶＩＮ"
keys Up Enter
sleep 0.2
type_text "echo \$? > '$STATUS_FILE'"  # fg's status is the program's
keys Enter
expect_status 0
echo "play time: ok"

#!/usr/bin/env bash
# Plays a small maze file to its exit in a real terminal: file prompt, frame columns, win, main menu.
source "$(dirname "$0")/lib.sh"

# 5 x 5, multipliers 1: start at the left of row 1, exit at the right of row 3.
#   11111 / #0001 / 11101 / 10000 / 11111
printf '1 1 5 5\n15#0311130111110415' > "$WORK/maze.mz"

# The last column (from 0) where text starts on screen line n.
last_column_of() {
  line "$1" | python3 -c '
import sys, unicodedata
line, text = sys.stdin.read().rstrip("\n"), sys.argv[1]
at = line.rfind(text)
print(-1 if at < 0 else sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line[:at]))
' "$2"
}

expect_last_column() {
  local got
  got=$(last_column_of "$1" "$2")
  [ "$got" = "$3" ] || fail "line $1: last '$2' at column $got, expected $3"
}

start_torvin
open_file_prompt

type_text "nothere.mz"
keys Enter
wait_for "Error! File not found!"
expect_line 4 "  Error! File not found!"

type_text "$WORK/maze.mz"
keys Enter
wait_for "File Name: maze.mz"

# Top frame, window and panel: left frame at column 3, 38 columns of cells,
# right frame at column 43 with the panel text after it.
expect_column 3 "┌" 3
expect_column 3 "Developer: The TORVIN team" 47
expect_column 4 "│" 3
expect_column 4 "E-mail: see README" 47
expect_column 6 "File Name: maze.mz" 47
expect_column 8 "Maze Size: 5 by 5" 47
expect_column 9 "Location: X= 0, Y= 1" 47
expect_column 10 "Total Moves: 0" 47
for row in 4 13 14 20 22; do
  expect_column "$row" "│" 3
  expect_last_column "$row" "│" 43
done
# The 5 x 5 maze sits in the middle: 7 blank cells, then its five cells.
expect_column 11 "■" 19
expect_last_column 11 "■" 27
expect_column 12 "♂" 19
expect_column 23 "└" 3
expect_column 23 "┘" 43

keys Right
wait_for "Total Moves: 1"
expect_column 12 "♂" 21

keys Escape
wait_for "Quit to Menu? (y/n)"
expect_column 23 "Quit to Menu? (y/n)" 47
keys n
wait_for "Total Moves: 1"

keys Right Right Down Down Right
wait_for "Congratulation! You find exit!"
expect_column 23 "Congratulation! You find exit!" 47
expect_column 10 "Total Moves: 6" 47
expect_column 9 "Location: X= 4, Y= 3" 47
# The figures of the game on the last line, below the congratulation.
line 24 | grep -qE '^  Moves 6, shortest way 6, time 0:[0-5][0-9]$' ||
  fail "no moves, shortest way and time on the last line"

keys Enter
wait_for "ＴＯＲＶＩＮ"
keys Up Enter
expect_status 0
expect_terminal_restored
echo "game: ok"

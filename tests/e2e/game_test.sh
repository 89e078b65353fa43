#!/usr/bin/env bash
# Plays a small maze file to its exit in a real terminal: file prompt, frame columns, win, main menu.
source "$(dirname "$0")/lib.sh"

write_small_maze "$WORK/maze.mz"

# The last column (from 0) where text starts on screen line n.
expect_last_column() {
  local got
  got=$(line "$1" | text_checks last-column "$2")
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
expect_game_columns
expect_column 4 "│" 3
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
expect_column 23 "└" 3

keys Right
wait_for "Total Moves: 1"
expect_column 12 "♂" 21

keys Escape
wait_for "Quit to Menu? (y/n)"
expect_column 23 "Quit to Menu? (y/n)" 47
keys n
wait_for "Total Moves: 1"

finish_small_maze
expect_column 23 "Congratulation! You find exit!" 47
expect_column 10 "Total Moves: 6" 47
expect_column 9 "Location: X= 4, Y= 3" 47
# The figures of the game on the last line, below the congratulation.
line 24 | grep -qE '^  Moves 6, shortest way 6, time 0:[0-5][0-9]$' ||
  fail "no moves, shortest way and time on the last line"

keys Enter
wait_for "ＴＯＲＶＩＮ"
exit_from_main_menu
echo "game: ok"

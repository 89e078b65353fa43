#!/usr/bin/env bash
# The screens at terminal sizes from the classic 80 x 24 up: the menus and the file prompt in the
# middle, level 5's game window as large as the terminal has room for, a small maze won, a maze
# made and saved, and a resize in the middle of each of them drawing the screen for the new size.
source "$(dirname "$0")/lib.sh"

write_small_maze "$WORK/maze.mz"

resize() { tmux resize-window -t "$SESSION" -x "$1" -y "$2"; }

# The line number (from 1) of the first line that text starts at column 3.
line_starting() { screen | grep -n -m1 -F -- "   $1" | cut -d: -f1; }

# Level 5's window at the size the terminal has now: its rows and cells between the frames, waited
# for until the screen is drawn for that size.
window_size() {
  local bottom right
  bottom=$(line_starting "└")
  right=$(column_of 3 "┐")
  echo "$((${bottom:-4} - 4)) x $(((${right:-5} - 5) / 2))"
}

expect_game_window() {
  expect_soon "$1 x $2" "the game window" window_size
  # The panel stands beside the window.
  expect_column 3 "Developer: The TORVIN team" $((2 * $2 + 9))
}

# At the editor's questions: the question drawn again at the other size, and back.
resize_at_question() {
  local question="Quit to Menu? (y/n)"
  [ "$1" = "at the save question" ] && question="Do You Want to Save? (y/n)"
  resize "$to_columns" "$to_rows"
  wait_for "$question"
  resize "$columns" "$rows"
  wait_for "$question"
}

# columns rows | game window rows and cells for level 5 | the size resized to in the middle
while read -r columns rows game_rows game_cells to_columns to_rows to_game_rows to_game_cells; do
  [ -n "$columns" ] || continue
  left=$(((columns - 80) / 2))
  top=$(((rows - 24) / 2))
  start_torvin
  resize "$columns" "$rows"
  wait_for "$VERSION_TEXT"
  expect_column $((7 + top)) "ＴＯＲＶＩＮ" $((34 + left))
  expect_column $((14 + top)) "New Game" $((36 + left))

  # Level 5 fills the terminal; resized while played, the window is rebuilt around the player.
  open_new_game_menu
  keys Enter
  wait_for "ＤＩＦＦＩＣＵＬＴＹ"
  expect_column $((7 + top)) "ＤＩＦＦＩＣＵＬＴＹ" $((30 + left))
  keys Right Right Right Right Enter
  wait_for "Maze Size: 275 by 275"
  expect_game_window "$game_rows" "$game_cells"
  keys Down Down Left
  sleep 0.1
  where=$(screen | grep -o "Location: X= [0-9]*, Y= [0-9]*")
  resize "$to_columns" "$to_rows"
  expect_game_window "$to_game_rows" "$to_game_cells"
  screen | grep -qF "$where" || fail "the player moved in the resize"
  screen | grep -qF "♂" || fail "the player is not in the window after the resize"
  resize "$columns" "$rows"
  expect_game_window "$game_rows" "$game_cells"
  keys Escape
  wait_for "Quit to Menu? (y/n)"
  keys y
  wait_for "ＤＩＦＦＩＣＵＬＴＹ"
  keys Escape
  wait_for "ＮＥＷ  ＧＡＭＥ"

  # The file prompt's typed line follows the prompt when the terminal changes size.
  open_second_file_prompt
  type_text "$WORK/ma"
  resize "$to_columns" "$to_rows"
  wait_for "ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ"
  wait_for "$WORK/ma"
  typed=$(screen | grep -n -m1 -F "$WORK/ma" | cut -d: -f1)
  expect_column "$typed" "$WORK/ma" $((12 + (to_columns - 80) / 2))
  resize "$columns" "$rows"
  type_text "ze.mz"
  keys Enter
  wait_for "Total Moves: 0"
  keys Right
  wait_for "Total Moves: 1"
  finish_small_maze
  screen | grep -qE '^  Moves 6, shortest way 6, time 0:[0-5][0-9]$' ||
    fail "no figures of the game after the win"
  keys Enter
  wait_for "ＴＯＲＶＩＮ"

  # A maze made and saved, with a resize at the editor and one at the save question.
  draw_a_maze
  resize "$to_columns" "$to_rows"
  wait_for "ⓢ"
  expect_column 12 "ⓢ" 37
  resize "$columns" "$rows"
  wait_for "ⓢ"
  save_maze_as "size-$columns.mz" resize_at_question
  wait_for "ＭＺ  ＥＤＩＴＯＲ"
  [ -s "$HOME_DIR/map/size-$columns.mz" ] || fail "the maze was not saved at $columns x $rows"
  back_to_main_menu
  exit_from_main_menu
  echo "$columns x $rows: ok"
done <<'SIZES'
80  24  19 19  120 40 35 39
100 30  25 29  80  24 19 19
120 40  35 39  300 100 95 129
300 100 95 129 100 30 25 29
SIZES

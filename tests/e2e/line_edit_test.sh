#!/usr/bin/env bash
# Typed lines in a real terminal: editing, history, completion, paste and the length limit.
source "$(dirname "$0")/lib.sh"

write_small_maze "$WORK/maze.mz"

torvin_running() { [ ! -s "$STATUS_FILE" ]; }

to_custom_game_prompt() {
  wait_for "New Game    │"
  open_file_prompt
}

expect_game_opened() {
  wait_for "File Name: maze.mz"
  leave_game
  open_second_file_prompt
}

start_torvin
to_custom_game_prompt

# History, Backspace and keys without a meaning, as in a sequence that once
# crashed the program: the line "E" comes back from the history and fails to open.
type_text "E"
keys Enter
wait_for "Error! File not found!"
keys Up BSpace NPage
type_text "q"
keys Up PPage Enter
sleep 0.3
torvin_running || fail "the program ended"
wait_for "Error! File not found!"
expect_line 4 "  Error! File not found!"

# A mistyped path mended in the middle.
type_text "$WORK/maz.mz"
keys Left Left Left
type_text "e"
keys Enter
expect_game_opened

# Tab completes the file's name.
type_text "$WORK/ma"
keys Tab
wait_for "$WORK/maze.mz"
keys Enter
expect_game_opened

# A bracketed paste of the path, line break included, is typed, not accepted.
tmux set-buffer -b path "$WORK/maze.mz
"
tmux paste-buffer -p -b path -t "$SESSION"
wait_for "$WORK/maze.mz"
sleep 0.2
torvin_running || fail "the program ended"
screen | grep -q "File Name:" && fail "the paste accepted the line"
keys Enter
expect_game_opened

# 300 typed characters all stay, past the 255 of a save name (a file prompt's line may hold a
# share code), the line wrapping over five screen lines.
type_text "$(printf 'a%.0s' $(seq 300))"
sleep 0.5
count=$(screen | grep -o 'aaaaa*' | tr -d '\n' | wc -c)
[ "$count" -eq 300 ] || fail "$count characters on screen, expected 300"
keys Escape
sleep 0.2
[ "$(screen | grep -o 'aaaaa*' | wc -l)" -eq 0 ] || fail "Escape left text on the line"

keys Enter
wait_for "ＮＥＷ  ＧＡＭＥ"
back_to_main_menu
exit_from_main_menu
echo "line edit: ok"

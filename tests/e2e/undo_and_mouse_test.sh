#!/usr/bin/env bash
# Undo and redo of a brush, a click sent as the terminal's bytes, and mouse reporting only while
# the editor screen is shown: off at its questions, after Exit, Ctrl+C and Ctrl+Z.
source "$(dirname "$0")/lib.sh"

mouse_flag() { tmux display -p -t "$SESSION" '#{mouse_any_flag}#{mouse_sgr_flag}'; }
expect_mouse() {
  local want=$1 where=$2
  for _ in $(seq 40); do
    [ "$(mouse_flag)" = "$want" ] && return 0
    sleep 0.05
  done
  fail "mouse flags $(mouse_flag) $where, expected $want"
}
# The glyphs of screen line n without the blanks between them.
cells() { line "$1" | tr -d ' '; }
expect_cells() {
  local row=$1 want=$2
  for _ in $(seq 40); do
    [ "$(cells "$row")" = "$want" ] && return 0
    sleep 0.05
  done
  fail "line $row holds '$(cells "$row")', expected '$want'"
}

# A new 5 x 7 maze: its row r is screen line 11 + r, its column c at column 33 + 2c.
open_new_5x7() {
  keys Down Enter
  wait_for "ＭＺ  ＥＤＩＴＯＲ"
  expect_mouse 00 "in the menus"
  keys Enter
  wait_for "Maze Size: [3] by 3"
  keys Up Up Right Up Up Up Up
  wait_for "Maze Size: 5 by [7]"
  expect_mouse 00 "on the size screen"
  keys Enter
  wait_for "Location: X= 0, Y= 0"
  expect_mouse 11 "in the editor"
}

start_torvin
open_new_5x7
expect_cells 13 "│■■■■■■■│"

# "E" on (2,3) opens every inner cell; u takes it back and Ctrl+R brings it again.
keys Down Down Right Right Right E
wait_for "Location: X= 3, Y= 2"
expect_cells 12 "│■■│"
expect_cells 13 "│■○■│"
keys Up Left Left
wait_for "Location: X= 1, Y= 1"
keys u
wait_for "Location: X= 3, Y= 2"
expect_cells 12 "│■■■■■■■│"
expect_cells 13 "│■■■●■■■│"
keys Left
wait_for "Location: X= 2, Y= 2"
keys C-r
wait_for "Location: X= 3, Y= 2"
expect_cells 13 "│■○■│"

# A click on (1,1) makes it a wall again, with the cursor on it.
click 36 12
wait_for "Location: X= 1, Y= 1"
expect_column 12 "●" 35
expect_cells 12 "│■●■│"

keys Escape
wait_for "Quit to Menu? (y/n)"
expect_mouse 00 "at the quit question"
keys y
wait_for "Do You Want to Save? (y/n)"
expect_mouse 00 "at the save question"
keys y
wait_for "Type a File Name:"
type_text "undo.mz"
keys Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"
saved=$HOME_DIR/map/undo.mz
[ -s "$saved" ] || fail "the maze was not saved"
read -r rowMultiplier columnMultiplier encodedRows encodedColumns < "$saved"
[ $((5 * rowMultiplier % 277)) = "$encodedRows" ] || fail "header rows: $(head -1 "$saved")"
[ $((7 * columnMultiplier % 277)) = "$encodedColumns" ] || fail "header columns: $(head -1 "$saved")"
[ "$(tail -n +2 "$saved")" = "19041205120518" ] || fail "saved body: $(tail -n +2 "$saved")"

keys Up Enter
exit_from_main_menu
expect_mouse 00 "after Exit"

# Ctrl+C in the editor.
rm -f "$STATUS_FILE" "$STTY_FILE"
start_torvin
open_new_5x7
keys C-c
expect_status 130
expect_mouse 00 "after Ctrl+C"
expect_terminal_restored

# Ctrl+Z in the editor under a shell with job control: off while stopped, on again after fg.
rm -f "$STATUS_FILE"
new_session "env -i HOME='$HOME_DIR' LANG=C.UTF-8 PS1='$ ' TERM=\$TERM bash --norc --noprofile -i"
sleep 0.3
type_text "cd '$WORK' && '$TORVIN'"
keys Enter
wait_for "$VERSION_TEXT"
open_new_5x7
keys C-z
wait_for "Stopped"
expect_mouse 00 "while stopped"
type_text "fg"
keys Enter
wait_for "Location: X= 0, Y= 0"
expect_mouse 11 "after fg"
click 36 12
wait_for "Location: X= 1, Y= 1"
keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "Do You Want to Save? (y/n)"
keys n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
expect_mouse 00 "after leaving the editor"
echo "undo and mouse: ok"

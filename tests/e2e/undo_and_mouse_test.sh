#!/usr/bin/env bash
# Undo and redo of a brush, a click sent as the terminal's bytes, and mouse reporting only while
# the editor screen is shown: off at its questions, after Exit, Ctrl+C and Ctrl+Z.
source "$(dirname "$0")/lib.sh"

mouse_flag() { tmux display -p -t "$SESSION" '#{mouse_any_flag}#{mouse_sgr_flag}'; }
expect_mouse() { expect_soon "$1" "the mouse flags $2" mouse_flag; }
# The glyphs of screen line n without the blanks between them.
cells() { line "$1" | tr -d ' '; }
expect_cells() { expect_soon "$2" "the glyphs of line $1" cells "$1"; }

# A new 5 x 7 maze: its row r is screen line 11 + r, its column c at column 33 + 2c.
open_new_5x7() {
  open_editor_menu
  expect_mouse 00 "in the menus"
  open_size_screen
  choose_5_by_7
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

save_maze_as "undo.mz" expect_mouse 00
wait_for "ＭＺ  ＥＤＩＴＯＲ"
saved=$HOME_DIR/map/undo.mz
[ -s "$saved" ] || fail "the maze was not saved"
text_checks maze-file "$saved" 5 7 19041205120518 || fail "the saved maze's bytes are wrong"

back_to_main_menu
exit_from_main_menu
expect_mouse 00 "after Exit"

# Ctrl+C in the editor.
start_torvin
open_new_5x7
end_with_ctrl_c
expect_mouse 00 "after Ctrl+C"

# Ctrl+Z in the editor under a shell with job control: off while stopped, on again after fg.
start_torvin_from_shell
open_new_5x7
stop_with_ctrl_z
expect_mouse 00 "while stopped"
bring_back_with_fg
wait_for "Location: X= 0, Y= 0"
expect_mouse 11 "after fg"
click 36 12
wait_for "Location: X= 1, Y= 1"
leave_editor n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
expect_mouse 00 "after leaving the editor"
echo "undo and mouse: ok"

#!/usr/bin/env bash
# The program draws on a screen of its own: no frame reaches the scrollback, the shell's lines come
# back after Exit and while stopped with Ctrl+Z, and the mouse is off after the Escape wait met a
# resize.
source "$(dirname "$0")/lib.sh"

write_small_maze "$WORK/maze.mz"

start_torvin_from_shell "echo shell line; "
expect_soon 1 "alternate_on in the menu" pane_flag alternate_on
history=$(pane_flag history_size)

# A game of a hundred moves, back and forth in the corridor.
play_custom_game "$WORK/maze.mz"
keys $(printf 'Right Left %.0s' $(seq 50))
wait_for "Total Moves: 100"
expect_soon "$history" "history_size after 100 moves" pane_flag history_size
leave_game
wait_for "Built-in Game   │"
keys Escape Enter
choose_exit
expect_soon 0 "alternate_on after Exit" pane_flag alternate_on
wait_for "shell line"
expect_soon "$history" "history_size after Exit" pane_flag history_size

# Ctrl+Z shows the shell's screen; fg the program's, redrawn.
type_text "'$TORVIN'"
keys Enter
wait_for "$VERSION_TEXT"
stop_with_ctrl_z
expect_soon 0 "alternate_on while stopped" pane_flag alternate_on
screen | grep -qF "shell line" || fail "the shell's lines are not back while stopped"
bring_back_with_fg
wait_for "$VERSION_TEXT"
expect_soon 1 "alternate_on after fg" pane_flag alternate_on
screen | grep -q Stopped && fail "screen not redrawn after fg"
choose_exit
expect_soon 0 "alternate_on after Exit" pane_flag alternate_on

# In a 3 x 3 editor, Escape and a resize within the Escape wait; back at 80 x 24 the quit and
# save questions, then out through the menus. In one tmux command the resize could reach the
# program before the Escape, which would then be a key typed at the size notice: the short
# pause lets the Escape arrive first.
start_torvin
open_new_maze
expect_soon 1 "mouse_any_flag in the editor" pane_flag mouse_any_flag
keys Escape
sleep 0.01
tmux resize-window -t "$SESSION" -x 70 -y 20
sleep 0.3
tmux resize-window -t "$SESSION" -x 80 -y 24
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "Do You Want to Save? (y/n)"
keys n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
keys Escape Enter
exit_from_main_menu
echo "own screen: ok"

#!/usr/bin/env bash
# Makes a maze in the editor, saves it under ~/map, opens it again, plays it; checks frame columns.
source "$(dirname "$0")/lib.sh"

start_torvin
open_editor_menu
open_size_screen
# The 77-column frame: "┌" at column 3; "┐" and its padding space take columns 75 and 76.
expect_column 4 "┌" 3
expect_column 4 "┐" 75

choose_5_by_7
keys Enter
wait_for "Location: X= 0, Y= 0"
expect_column 4 "┌" 3
expect_column 4 "┐" 75
expect_column 22 "└" 3

# Start on (0,1), every inner cell opened with a 5 x 5 erase from (2,3), exit on (4,5).
keys Right Space
wait_for "ⓢ"
keys Down Down Right Right E
wait_for "Location: X= 3, Y= 2"
keys Down Down Right Right Space
wait_for "ⓔ"
keys r
wait_for " Ｒ└"
expect_column 22 "Ｒ" 1
keys r
wait_for "   └"

save_maze_as "e2e/mine.mz"
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ -s "$HOME_DIR/map/e2e/mine.mz" ] || fail "the maze was not saved under $HOME_DIR/map/e2e"

load_maze "~/map/e2e/mine.mz"
expect_column 2 "File Name:" 40
expect_line 3 "  Location: X= 1, Y= 0"
# Row 0 of the 5 x 7 maze is window line 6 (screen line 11), its cells from column 33.
expect_column 11 "ⓢ" 35
expect_column 15 "Ｅ" 43

leave_editor n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ ! -e "$HOME_DIR/map/modified.mz" ] || fail "a maze was saved after n"

# The saved maze plays in the Custom Game: down the left passage, along row 3, out.
back_to_main_menu
play_custom_game "~/map/e2e/mine.mz"
wait_for "♂"
keys Down Down Down Right Right Right Right Down
wait_for "Congratulation! You find exit!"
keys Enter
exit_from_main_menu
echo "editor: ok"

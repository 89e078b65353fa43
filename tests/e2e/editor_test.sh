#!/usr/bin/env bash
# Makes a maze in the editor, saves it under ~/map, opens it again, plays it; checks frame columns.
source "$(dirname "$0")/lib.sh"

start_torvin
keys Down Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"
keys Enter
wait_for "Maze Size: [3] by 3"
# The 77-column frame: "┌" at column 3; "┐" and its padding space take columns 75 and 76.
expect_column 4 "┌" 3
expect_column 4 "┐" 75

# 5 rows, 7 columns.
keys Up Up Right Up Up Up Up
wait_for "Maze Size: 5 by [7]"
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

keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "Do You Want to Save? (y/n)"
keys y
wait_for "Type a File Name:"
type_text "e2e/mine.mz"
keys Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ -s "$HOME_DIR/map/e2e/mine.mz" ] || fail "the maze was not saved under $HOME_DIR/map/e2e"

keys Down Enter
wait_for "ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ"
type_text "~/map/e2e/mine.mz"
keys Enter
wait_for "File Name: mine.mz"
expect_column 2 "File Name:" 40
expect_line 3 "  Location: X= 1, Y= 0"
# Row 0 of the 5 x 7 maze is window line 6 (screen line 11), its cells from column 33.
expect_column 11 "ⓢ" 35
expect_column 15 "Ｅ" 43

keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "Do You Want to Save? (y/n)"
keys n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ ! -e "$HOME_DIR/map/modified.mz" ] || fail "a maze was saved after n"

# The saved maze plays in the Custom Game: down the left passage, along row 3, out.
keys Up Enter
wait_for "New Game    │"
keys Enter
wait_for "ＮＥＷ  ＧＡＭＥ"
keys Down Enter
wait_for "ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ"
type_text "~/map/e2e/mine.mz"
keys Enter
wait_for "♂"
keys Down Down Down Right Right Right Right Down
wait_for "Congratulation! You find exit!"
keys Enter
exit_from_main_menu
echo "editor: ok"

#!/usr/bin/env bash
# Walks every menu in a real terminal, checks label and frame columns, and leaves with Exit.
source "$(dirname "$0")/lib.sh"

start_torvin
expect_main_menu_columns
expect_column 18 "MZ Editor" 36
expect_column 22 "Exit" 38

keys Down
wait_for "MZ Editor   │"
expect_column 17 "┌" 30
expect_column 18 "MZ Editor" 36

keys Up Enter
wait_for "ＮＥＷ  ＧＡＭＥ"
expect_column 7 "ＮＥＷ  ＧＡＭＥ" 32
expect_column 13 "┌" 28
expect_column 14 "Built-in Game" 34
expect_column 18 "Custom Game" 35
expect_column 22 "Go Back" 37

keys Enter
wait_for "ＤＩＦＦＩＣＵＬＴＹ"
expect_column 7 "ＤＩＦＦＩＣＵＬＴＹ" 30
expect_column 16 "┌" 21
expect_column 17 "１" 23
expect_column 17 "５" 55
keys Right Right
wait_for "３│"
expect_column 16 "┌" 37
expect_column 17 "３" 39

keys Escape
wait_for "Built-in Game   │"
keys Escape
wait_for "Go Back      │"
keys Enter
wait_for "ＴＯＲＶＩＮ"

keys Down Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"
expect_column 7 "ＭＺ  ＥＤＩＴＯＲ" 32
expect_column 14 "New Maze" 36
expect_column 18 "Load Maze" 36
expect_column 22 "Go Back" 37
back_to_main_menu
exit_from_main_menu
echo "menus: ok"

#!/usr/bin/env bash
# Code page 949 in a terminal that draws the box glyphs one column wide (luit in a UTF-8
# terminal): the start-up probe finds it out and the padded frames line up as in UTF-8.
source "$(dirname "$0")/lib.sh"

locales=$WORK/locales
mkdir -p "$locales"
localedef -i ko_KR -f EUC-KR "$locales/ko_KR.EUC-KR" 2>/dev/null ||
  [ -e "$locales/ko_KR.EUC-KR" ] || fail "could not build the ko_KR.EUC-KR locale"
write_small_maze "$WORK/maze.mz"

start_torvin ko_KR.EUC-KR "LOCPATH='$locales' luit -encoding EUC-KR --"
expect_main_menu_columns

play_custom_game "maze.mz"
wait_for "File Name: maze.mz"
expect_game_columns
echo "narrow code page 949: ok"

#!/usr/bin/env bash
# Code page 949 in a terminal that draws the box glyphs one column wide (luit in a UTF-8
# terminal): the start-up probe finds it out and the padded frames line up as in UTF-8.
source "$(dirname "$0")/lib.sh"

locales=$WORK/locales
mkdir -p "$locales"
localedef -i ko_KR -f EUC-KR "$locales/ko_KR.EUC-KR" 2>/dev/null ||
  [ -e "$locales/ko_KR.EUC-KR" ] || fail "could not build the ko_KR.EUC-KR locale"
# 5 x 5: start at the left of row 1, exit at the right of row 3.
printf '1 1 5 5\n15#0311130111110415' > "$WORK/maze.mz"

new_session "cd '$WORK' && env HOME='$HOME_DIR' LOCPATH='$locales' LC_ALL=ko_KR.EUC-KR \
   luit -encoding EUC-KR -- '$TORVIN'; echo \$? > '$STATUS_FILE'; sleep 600"
wait_for "$VERSION_TEXT"
expect_column 7 "ＴＯＲＶＩＮ" 34
expect_column 13 "┌" 30
expect_column 15 "└" 30
expect_column 14 "New Game" 36
expect_column 14 "│" 30
expect_column 13 "┐" 48
expect_column 15 "┘" 48

open_file_prompt
type_text "maze.mz"
keys Enter
wait_for "File Name: maze.mz"
expect_column 3 "┌" 3
expect_column 3 "Developer: The TORVIN team" 47
expect_column 4 "E-mail: see README" 47
expect_column 12 "♂" 19
expect_column 23 "┘" 43
echo "narrow code page 949: ok"

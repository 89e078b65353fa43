#!/usr/bin/env bash
# Emoji and zero-width characters at both prompts and in a maze's file name: the line and the
# cursor as the terminal draws them, headers that never wrap, and the cell a click changes.
source "$(dirname "$0")/lib.sh"

utf8() { text_checks utf8 "$1"; }
rockets() { utf8 "$(printf '\\U0001F680%.0s' $(seq "$1"))"; }
# "a", "b" and "c", each with zero-width characters drawn over it: a zero-width space, a word
# joiner, a byte order mark, a direction override, a language tag, a Hangul vowel filler and
# an ideographic tone mark; few enough for the terminal to keep them all in the cell.
ZERO_WIDTH=$(utf8 'a\u200b\u2060\ufeffb\u202e\U000E0001\u1160c\u302a')
ZERO_WIDTH_AB=$(utf8 'a\u200b\u2060\ufeffb\u202e\U000E0001\u1160')
WATCH_UMBRELLA=$(utf8 '\u231a\u2614')

cursor() { tmux display -p -t "$SESSION" '#{cursor_x},#{cursor_y}'; }
# The terminal's cursor at column x, row y, counted from 0.
expect_cursor() { expect_soon "$1" "the cursor $2" cursor; }
# Screen line n is exactly text, cell by cell (the terminal drops trailing blanks).
expect_line_soon() { expect_soon "$2" "line $1" line "$1"; }

# At a prompt that ends up on screen line r (from 1): 40 rockets and "END" fill the rest of
# line r and go on in the next one, then zero-width characters and emoji; the line and
# the cursor after every key.
check_rockets_at_prompt() {
  local prompt=$1 row=$2 first=$(((80 - ${#1}) / 2))
  local y=$((row - 1))
  type_text "$(rockets 40)END"
  expect_line_soon "$row" "$prompt$(rockets "$first")"
  expect_line_soon $((row + 1)) "$(rockets $((40 - first)))END"
  expect_cursor "$((2 * (40 - first) + 3)),$((y + 1))" "after 40 rockets and END"
  keys Home
  expect_cursor "${#prompt},$y" "after Home"
  keys End
  expect_cursor "$((2 * (40 - first) + 3)),$((y + 1))" "after End"
  keys BSpace BSpace BSpace BSpace
  expect_line_soon $((row + 1)) "$(rockets $((40 - first - 1)))"
  expect_cursor "$((2 * (40 - first - 1))),$((y + 1))" "after Backspace"
  keys C-u
  expect_line_soon "$row" "${prompt%"${prompt##*[! ]}"}"
  expect_line_soon $((row + 1)) ""
  expect_cursor "${#prompt},$y" "after Ctrl+U"

  # Zero-width characters take no column; the cursor steps over a character with them.
  type_text "$ZERO_WIDTH$WATCH_UMBRELLA"
  expect_line_soon "$row" "$prompt$ZERO_WIDTH$WATCH_UMBRELLA"
  expect_cursor "$((${#prompt} + 7)),$y" "after the zero-width characters and two emoji"
  keys Left Left BSpace
  expect_line_soon "$row" "$prompt$ZERO_WIDTH_AB$WATCH_UMBRELLA"
  expect_cursor "$((${#prompt} + 2)),$y" "after Left, Left, Backspace"
  keys Home Right
  expect_cursor "$((${#prompt} + 1)),$y" "after Home, Right"
  type_text "x"
  expect_line_soon "$row" "$prompt$(utf8 'a\u200b\u2060\ufeffxb\u202e\U000E0001\u1160')$WATCH_UMBRELLA"
  expect_cursor "$((${#prompt} + 2)),$y" "after x"
  keys C-u C-k
  expect_line_soon "$row" "${prompt%"${prompt##*[! ]}"}"
}

MAZES=$WORK/mazes
mkdir -p "$MAZES"
write_small_maze "$MAZES/$(rockets 27).mz"

start_torvin
# The file prompt of the Custom Game.
wait_for "New Game    │"
open_file_prompt
check_rockets_at_prompt "            " 17

# The game's panel shows the name cut to 19 columns.
type_text "$MAZES/"
keys Tab Enter
wait_for "Total Moves: 0"
expect_line 6 "   │                                       │   File Name: $(rockets 8)…"
expect_line 23 "   └───────────────────────────────────────┘"
leave_game
keys Escape Enter
wait_for "New Game    │"

# The editor's header: the name cut to 27 columns, on one line.
open_editor_menu
open_second_file_prompt
type_text "$MAZES/"
keys Tab Enter
wait_for "Location: X= 0, Y= 1"
expect_line 2 "  Maze Size: 5 by 5                     File Name: $(rockets 12)…"
expect_line 3 "  Location: X= 0, Y= 1"
expect_column 4 "┌" 3

# A click on the wall at (2,2) opens exactly that cell: with the cursor back where it
# was, nothing else on the screen differs. Row r is screen line 11 + r, column c at 35 + 2c.
# A malformed report on the same cell before it changes nothing.
before=$(screen | sed -n 11,15p)
keys -H $(printf '\e[<-0;40;13M\e[<-0;40;13m' | od -An -tx1)
click 40 13
wait_for "Location: X= 2, Y= 2"
keys Up Left Left
wait_for "Location: X= 0, Y= 1"
after=$(screen | sed -n 11,15p)
changed=$(text_checks changed-cells 11 "$before" "$after")
[ "$changed" = "13:39" ] || fail "the click changed the cells '$changed', expected 13:39"

# The save name prompt, on the last screen line.
leave_editor y
wait_for "Type a File Name:"
check_rockets_at_prompt "  Type a File Name: " 23
type_text "clicked.mz"
keys Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"

# The saved maze holds the click's change and nothing else.
load_maze "~/map/clicked.mz"
[ "$(screen | sed -n 11,15p)" = "$after" ] || fail "the saved maze differs from the one shown"
leave_editor n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
back_to_main_menu
exit_from_main_menu
echo "character widths: ok"

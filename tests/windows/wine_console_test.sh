#!/usr/bin/env bash
# torvin.exe under Wine in an 80 x 24 tmux terminal, started by a helper in the same console
# that notes the console's modes and code pages before and after: Exit and Ctrl+C leave them
# as they were; Ctrl+C keeps the unsaved maze under free names; code page 949 shows the
# screens and is kept; piped input with CR LF line ends drives the menus on a console.
# Runs inside tools/with-wine, which provides the Wine prefix (WINEPREFIX) and its server.
set -euo pipefail
usage="usage: $0 path/to/torvin.exe path/to/console_session.exe version"
TORVIN_EXE=$(winepath -w "$(realpath "${1:?$usage}")" 2>/dev/null)
SESSION_EXE=$(realpath "${2:?$usage}")
VERSION_TEXT="Ver ${3:?$usage}"
source "$(dirname "$0")/wine_lib.sh"
REPORT=$WORK/report
REPORT_WIN=$(winepath -w "$REPORT" 2>/dev/null)
FAIL_ALSO_SHOWS=$REPORT
LEFT_ON_EXIT+=("$DRIVE_C/map/recovered.mz" "$DRIVE_C/map/recovered-2.mz" "$DRIVE_C/wine-console.mz")

# Runs torvin.exe through the helper; the shell command in front may pipe its input.
# Code page 0 leaves the console's own. The console is 80 x 24 unless columns and rows follow.
start() {
  local codePage=$1 input=${2:-} columns=${3:-80} rows=${4:-24}
  rm -f "$REPORT"
  tmux kill-server 2>/dev/null || true
  # A server of its own each time: a new one on the old socket may meet the old one dying.
  starts=$((${starts:-0} + 1))
  export TMUX_TMPDIR=$WORK/tmux-$starts
  mkdir -p "$TMUX_TMPDIR"
  new_session "cd '$WORK' && $input LANG=C.UTF-8 wine '$SESSION_EXE' '$REPORT_WIN' $codePage '$TORVIN_EXE'; sleep 600" \
    "$columns" "$rows"
}

# The console as torvin.exe found it and as it left it, and how it ended.
expect_session_end() {
  local exit_code=$1
  wait_for_file "$REPORT" || fail "torvin.exe did not end"
  local before after
  before=$(sed -n 's/^before //p' "$REPORT")
  after=$(sed -n 's/^after //p' "$REPORT")
  [ "$before" = "$after" ] || fail "the console was left changed"
  grep -qx "exit=$exit_code" "$REPORT" || fail "expected exit=$exit_code"
}

# A typed key shows at once, though the console queues its release behind it.
start 0
wait_for "$VERSION_TEXT"
wait_for "ＴＯＲＶＩＮ"
open_file_prompt
type_text 'q'
for _ in $(seq 50); do
  screen | grep -qE '^ +q$' && break
  sleep 0.1
done
screen | grep -qE '^ +q$' || fail "the typed key is not shown"
keys BSpace Enter
wait_for "ＮＥＷ  ＧＡＭＥ"
leave_menu_by_escape "│        Go Back"
exit_from_menu
expect_session_end 0

# A console larger than 80 x 24: the menu in its middle, level 5's window as large as it has
# room for, and no line that the console wraps. (Wine's console keeps the size it was opened
# with when the terminal around it is resized, so a resize cannot be tried here.)
start 0 "" 120 40
wait_for "ＴＯＲＶＩＮ"
[ "$(screen | sed -n 15p | text_checks column "ＴＯＲＶＩＮ")" = 54 ] ||
  fail "the menu is not in the middle of a 120 x 40 console"
keys Enter
wait_for "ＮＥＷ  ＧＡＭＥ"
keys Enter
wait_for "ＤＩＦＦＩＣＵＬＴＹ"
keys Right Right Right Right
wait_for "４    │"
keys Enter
wait_for "Maze Size: 275 by 275"
screen | sed -n 39p | grep -q '^   └' || fail "level 5's window does not end on line 39"
screen | sed -n 3p | grep -q '┐   Developer: The TORVIN team$' ||
  fail "the panel is not beside the window on one line"
keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "ＤＩＦＦＩＣＵＬＴＹ"
keys Escape
wait_for "ＮＥＷ  ＧＡＭＥ"
leave_menu_by_escape "│        Go Back"
exit_from_menu
expect_session_end 0

# Ctrl+C twice: the maze is kept each time, under the next free name, with "\" in the notice.
rm -f "$DRIVE_C/map/recovered.mz" "$DRIVE_C/map/recovered-2.mz"
for name in 'recovered.mz' 'recovered-2.mz'; do
  start 0
  wait_for "ＴＯＲＶＩＮ"
  draw_a_maze
  keys C-c
  expect_session_end 0xc000013a
  wait_for_line "torvin: your unsaved maze was kept in C:\\map\\$name"
  [ -f "$DRIVE_C/map/$name" ] || fail "no maze kept as $name"
  head -c 1 "$DRIVE_C/map/$name" | grep -q '[0-9]' || fail "$name is no maze file"
done

# Code page 949: the screens in its codes (Wine's console shows them converted), the glyph
# width left to the probe, and the code page the same afterwards.
start 949
wait_for "ＴＯＲＶＩＮ"
wait_for "New Game"
exit_from_menu
expect_session_end 0
grep -q "^after .*cp=949 output-cp=949" "$REPORT" || fail "code page 949 was not kept"

# Piped input with CR LF line ends, the console as output: a line feed after a menu's Enter is
# a key the next menu ignores, the Custom Game's prompt takes one line, the game shows in
# UTF-8, and the input's end ends the session.
write_small_maze "$DRIVE_C/wine-console.mz"
start 0 "printf '\\r\\n\\033[B\\rC:\\\\\\\\wine-console.mz\\r\\n' |"
wait_for "File Name: wine-console.mz"
wait_for "♂"
expect_session_end 0
echo "wine console: ok"

#!/usr/bin/env bash
# torvin.exe under Wine in an 80 x 24 tmux terminal: menus, a won Custom Game reached by Tab, a
# device name refused at both prompts, the editor's cursor moved by the mouse, a saved maze, Exit.
# Runs inside tools/with-wine, which provides the Wine prefix (WINEPREFIX) and its server.
set -euo pipefail

TORVIN_EXE=$(realpath "${1:?usage: $0 path/to/torvin.exe version}")
VERSION_TEXT="Ver ${2:?usage: $0 path/to/torvin.exe version}"
WORK=$(mktemp -d)
SESSION=wine
STATUS_FILE=$WORK/status
source "$(dirname "$0")/wine_lib.sh"

cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "$WORK" "$DRIVE_C/map/wine-e2e" "$DRIVE_C/wine-e2e.mz"
}
trap cleanup EXIT

# 5 x 5, multipliers 1: start at the left of row 1, exit at the right of row 3.
printf '1 1 5 5\n15#0311130111110415' > "$DRIVE_C/wine-e2e.mz"
rm -rf "$DRIVE_C/map/wine-e2e"

tmux new-session -d -s "$SESSION" -x 80 -y 24 \
  "cd '$WORK' && LANG=C.UTF-8 wine '$TORVIN_EXE'; echo \$? > '$STATUS_FILE'; sleep 600"
wait_for "$VERSION_TEXT"
wait_for "ＴＯＲＶＩＮ"

# New Game, Custom Game: a missing file, then the maze, walked to its exit.
open_file_prompt
type_text 'C:\nothere.mz'
keys Enter
wait_for "Error! File not found!"
type_text 'con'
keys Enter
wait_for "Error! Reserved device name!"
# Tab completes the name as it is on disk, whatever case it is typed in.
type_text 'c:\WINE-E'
keys Tab
wait_for 'c:\wine-e2e.mz'
keys Enter
wait_for "File Name: wine-e2e.mz"
wait_for "Location: X= 0, Y= 1"
keys Right
wait_for "Total Moves: 1"
keys Escape
wait_for "Quit to Menu? (y/n)"
keys n
keys Right Right Down Down Right
wait_for "Congratulation! You find exit!"
wait_for "Total Moves: 6"
keys Enter
wait_for "ＴＯＲＶＩＮ"

# MZ Editor, New Maze: 3 x 3, the start on the top border, saved under a subfolder.
open_new_maze
# The maze's rows are the screen's rows 12 to 14: a right click moves the cursor to the cell
# under it, and a report far out of range changes nothing.
right_click 40 13
wait_for "Location: X= 1, Y= 1"
right_click 42 14
wait_for "Location: X= 2, Y= 2"
mouse_button 2 9999 99999
keys Left
wait_for "Location: X= 1, Y= 2"
right_click 38 12
wait_for "Location: X= 0, Y= 0"
keys Right Space
wait_for "ⓢ"
keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "Do You Want to Save? (y/n)"
keys y
wait_for "Type a File Name:"
type_text 'nul.mz'
keys Enter
wait_for "Error! Could not save the maze: Reserved device name!"
wait_for "Try Another Name? (y/n)"
keys y
wait_for "Type a File Name:"
type_text 'wine-e2e\small.mz'
keys Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"

saved=$DRIVE_C/map/wine-e2e/small.mz
[ -f "$saved" ] || fail "no maze saved as $saved"
python3 - "$saved" <<'PY' || fail "the saved maze's bytes are wrong: $(od -c "$saved" | head -3)"
import re, sys
data = open(sys.argv[1], "rb").read()
# Binary mode: one line feed after the header, no carriage return; walls, the start, walls.
match = re.fullmatch(rb"(\d+) (\d+) (\d+) (\d+)\n11#17", data)
assert match, data
rows_m, cols_m, rows_e, cols_e = map(int, match.groups())
assert (3 * rows_m) % 277 == rows_e and (3 * cols_m) % 277 == cols_e, data
PY

# Back to the main menu and Exit.
# Wine reads Escape with a key right behind it as Alt plus that key: one at a time.
keys Escape
wait_for "Go Back    │"
keys Enter
wait_for "ＴＯＲＶＩＮ"
keys Escape
wait_for "Exit      │"
keys Enter
for _ in $(seq 300); do
  [ -s "$STATUS_FILE" ] && break
  sleep 0.1
done
[ -s "$STATUS_FILE" ] || fail "torvin.exe did not end"
[ "$(cat "$STATUS_FILE")" = 0 ] || fail "exit status $(cat "$STATUS_FILE"), expected 0"
echo "wine e2e: ok"

#!/usr/bin/env bash
# torvin.exe under Wine in an 80 x 24 tmux terminal: menus, a won Custom Game reached by Tab, a
# device name refused at both prompts, the editor's cursor moved by the mouse, a saved maze, Exit.
# Runs inside tools/with-wine, which provides the Wine prefix (WINEPREFIX) and its server.
set -euo pipefail

TORVIN_EXE=$(realpath "${1:?usage: $0 path/to/torvin.exe version}")
VERSION_TEXT="Ver ${2:?usage: $0 path/to/torvin.exe version}"
source "$(dirname "$0")/wine_lib.sh"
STATUS_FILE=$WORK/status
LEFT_ON_EXIT+=("$DRIVE_C/map/wine-e2e" "$DRIVE_C/wine-e2e.mz")

write_small_maze "$DRIVE_C/wine-e2e.mz"
rm -rf "$DRIVE_C/map/wine-e2e"

new_session "cd '$WORK' && LANG=C.UTF-8 wine '$TORVIN_EXE'; echo \$? > '$STATUS_FILE'; sleep 600"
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
finish_small_maze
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
save_maze_as 'nul.mz'
wait_for "Error! Could not save the maze: Reserved device name!"
wait_for "Try Another Name? (y/n)"
keys y
wait_for "Type a File Name:"
type_text 'wine-e2e\small.mz'
keys Enter
wait_for "ＭＺ  ＥＤＩＴＯＲ"

saved=$DRIVE_C/map/wine-e2e/small.mz
[ -f "$saved" ] || fail "no maze saved as $saved"
# Binary mode: one line feed after the header, no carriage return; walls, the start, walls.
text_checks maze-file "$saved" 3 3 11#17 ||
  fail "the saved maze's bytes are wrong: $(od -c "$saved" | head -3)"

# Back to the main menu and Exit.
leave_menu_by_escape "Go Back    │"
exit_from_menu
wait_for_file "$STATUS_FILE" || fail "torvin.exe did not end"
[ "$(cat "$STATUS_FILE")" = 0 ] || fail "exit status $(cat "$STATUS_FILE"), expected 0"
echo "wine e2e: ok"

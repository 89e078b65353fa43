#!/usr/bin/env bash
# torvin.exe on its command line under Wine: --version and the errors answer without a console,
# in the program's bytes, with their statuses; a maze named by a Windows path that is not ASCII
# is played, or with --edit edited, in an 80 x 24 tmux terminal, and the menus follow.
# Runs inside tools/with-wine, which provides the Wine prefix (WINEPREFIX) and its server.
set -euo pipefail
TORVIN_EXE=$(realpath "${1:?usage: $0 path/to/torvin.exe version}")
VERSION_TEXT="Ver ${2:?usage: $0 path/to/torvin.exe version}"
source "$(dirname "$0")/wine_lib.sh"
STATUS_FILE=$WORK/status
FOLDER_NAME='미로 wine-operands'
MAZE="C:\\$FOLDER_NAME\\작은.mz"
LEFT_ON_EXIT+=("$DRIVE_C/$FOLDER_NAME")
mkdir -p "$DRIVE_C/$FOLDER_NAME"
write_small_maze "$DRIVE_C/$FOLDER_NAME/작은.mz"
printf '1 1 3 3\n19' > "$DRIVE_C/$FOLDER_NAME/벽.mz"

# No console: the streams are files. Text mode ends each line with CR LF.
answer() {
  local status=0
  wine "$TORVIN_EXE" "$@" < /dev/null > "$WORK/out" 2> "$WORK/err" || status=$?
  sed -i 's/\r$//' "$WORK/out" "$WORK/err"
  echo "$status"
}
[ "$(answer --version)" = 0 ] || fail "--version: a status other than 0"
[ "$(cat "$WORK/out")" = "torvin ${VERSION_TEXT#Ver }" ] || fail "--version: $(cat "$WORK/out")"
[ "$(answer --help)" = 0 ] || fail "--help: a status other than 0"
grep -q 'README.txt, beside torvin.exe$' "$WORK/out" || fail "--help: $(cat "$WORK/out")"
[ "$(answer --edti)" = 2 ] || fail "an unknown option: a status other than 2"
[ "$(cat "$WORK/err")" = 'torvin: unknown option "--edti" (see torvin --help)' ] ||
  fail "an unknown option: $(cat "$WORK/err")"
[ "$(answer "C:\\$FOLDER_NAME\\벽.mz")" = 1 ] || fail "a maze without a start: no status 1"
[ "$(cat "$WORK/err")" = "torvin: C:\\$FOLDER_NAME\\벽.mz: The maze has no start or no exit" ] ||
  fail "a maze without a start: $(cat "$WORK/err")"

# The game of the maze at once; a quit leads to the New Game menu, Go Back and Exit end it.
new_session "cd '$WORK' && LANG=C.UTF-8 wine '$TORVIN_EXE' '$MAZE'; echo \$? > '$STATUS_FILE'; sleep 600"
wait_for "File Name: 작은.mz"
wait_for "Total Moves: 0"
keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "ＮＥＷ  ＧＡＭＥ"
leave_menu_by_escape "│        Go Back"
exit_from_menu
wait_for_file "$STATUS_FILE" || fail "torvin.exe did not end"
[ "$(cat "$STATUS_FILE")" = 0 ] || fail "exit status $(cat "$STATUS_FILE"), expected 0"

# --edit: the editor on the maze, its start under the cursor; the MZ Editor menu after it.
rm -f "$STATUS_FILE"
new_session "cd '$WORK' && LANG=C.UTF-8 wine '$TORVIN_EXE' --edit '$MAZE'; echo \$? > '$STATUS_FILE'; sleep 600"
wait_for "File Name: 작은.mz"
wait_for "ⓢ"
leave_editor n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
leave_menu_by_escape "Go Back    │"
exit_from_menu
wait_for_file "$STATUS_FILE" || fail "torvin.exe did not end"
[ "$(cat "$STATUS_FILE")" = 0 ] || fail "exit status $(cat "$STATUS_FILE"), expected 0"
echo "wine operands: ok"

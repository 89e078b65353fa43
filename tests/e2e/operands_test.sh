#!/usr/bin/env bash
# The maze named on the command line: a file, a link or a share code opens in the game, --edit
# opens it in the editor, and each ends in the menu it would end in from the menus. --help,
# --version and the errors answer in plain lines, without a terminal too, and leave it as it was.
source "$(dirname "$0")/lib.sh"
out=$WORK/out
err=$WORK/err

MAZE=$WORK/small.mz
write_small_maze "$MAZE"
write_small_maze "$WORK/-dash.mz"
LINK="https://example.net/torvin/#maze=$(text_checks share-code "$MAZE")"

# The program in the terminal on the arguments given, each one word; its status and the
# terminal's settings are recorded when it ends.
start_with() {
  local words="" word
  for word in "$@"; do words+=" $(printf '%q' "$word")"; done
  rm -f "$STATUS_FILE" "$STTY_FILE"
  new_session "trap '' INT; cd '$WORK' && env HOME='$HOME_DIR' LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    '$TORVIN'$words; echo \$? > '$STATUS_FILE'; stty -a > '$STTY_FILE'; sleep 600"
}

# Without a terminal at all (no controlling one, every stream a file): the answers and statuses.
answer() {
  local status=0
  setsid -w "$TORVIN" "$@" < /dev/null > "$out" 2> "$err" || status=$?
  echo "$status"
}
[ "$(answer --version)" = 0 ] || fail "--version: status $(answer --version)"
[ "$(cat "$out")" = "torvin ${VERSION_TEXT#Ver }" ] || fail "--version printed: $(cat "$out")"
[ "$(answer --help)" = 0 ] || fail "--help: a status other than 0"
grep -q '^usage: torvin ' "$out" && grep -q 'man torvin$' "$out" || fail "--help printed: $(cat "$out")"
[ ! -s "$err" ] || fail "--help wrote to the standard error: $(cat "$err")"
[ "$(answer --edit "$MAZE" extra.mz)" = 2 ] || fail "two mazes: a status other than 2"
[ "$(cat "$err")" = 'torvin: more than one maze given: "extra.mz" (see torvin --help)' ] ||
  fail "two mazes: $(cat "$err")"
[ "$(answer "$WORK/missing.mz")" = 1 ] || fail "a missing file: a status other than 1"
[ "$(cat "$err")" = "torvin: $WORK/missing.mz: File not found" ] || fail "missing: $(cat "$err")"
[ ! -s "$out" ] || fail "an error wrote to the standard output"

# With no maze named, "--" changes nothing: the same bytes for the same keys.
printf '\x1b\r' | timeout 5 "$TORVIN" > "$WORK/plain" || fail "no operand: Escape, Enter failed"
printf '\x1b\r' | timeout 5 "$TORVIN" -- > "$WORK/ended" || fail "--: Escape, Enter failed"
cmp -s "$WORK/plain" "$WORK/ended" || fail "torvin -- drew other bytes than torvin"
# On pipes, a name after "--" that begins with "-" is a file: won, then Exit from the main menu.
printf '\x1b[C\x1b[C\x1b[C\x1b[B\x1b[B\x1b[C\r\x1b\r' | (cd "$WORK" && timeout 5 "$TORVIN" -- -dash.mz) \
  > "$out" || fail "torvin -- -dash.mz did not end with Exit"
grep -q "File Name: -dash.mz" "$out" && grep -q "Congratulation! You find exit!" "$out" ||
  fail "torvin -- -dash.mz did not play the maze"

# An error in a terminal: one line on it, status 1, the shell's screen never left.
start_with --edit missing.mz
expect_status 1
wait_for "torvin: missing.mz: File not found"
expect_terminal_restored
start_with --help
expect_status 0
wait_for "man torvin"
expect_terminal_restored

# A file: the game at once, drawn as from the menus; a quit leads to the New Game menu.
start_with "$MAZE"
wait_for "File Name: small.mz"
expect_game_columns
expect_column 10 "Total Moves: 0" 47
leave_game
expect_line 2 "  $VERSION_TEXT"
back_to_main_menu
exit_from_main_menu

# A link: the game of the maze it carries; a win leads to the main menu.
start_with "$LINK"
wait_for "File Name: shared maze"
keys Right
wait_for "Total Moves: 1"
finish_small_maze
keys Enter
exit_from_main_menu

# --edit: the editor on the file, and the MZ Editor menu after it; alone, a new maze.
start_with --edit "$MAZE"
wait_for "File Name: small.mz"
wait_for "ⓢ"
leave_editor n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ ! -e "$HOME_DIR/map" ] || fail "the editor saved without being asked"
back_to_main_menu
exit_from_main_menu
start_with -e
wait_for "Maze Size: [3] by 3"
keys Escape
wait_for "Quit to Menu? (y/n)"
keys y
wait_for "ＭＺ  ＥＤＩＴＯＲ"
back_to_main_menu
exit_from_main_menu
echo "operands: ok"

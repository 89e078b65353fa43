#!/usr/bin/env bash
# Hostile paths at the file prompt and saves over existing files, in a real terminal.
source "$(dirname "$0")/lib.sh"

# The line after the one that holds text.
line_after() {
  screen | grep -A1 -F -- "$1" | sed -n 2p
}

expect_line_after() {
  local got
  got=$(line_after "$1")
  [ "$got" = "$2" ] || fail "after '$1': '$got', expected '$2'"
}

# From the main menu: New Maze, Enter for a 3 x 3 maze, Escape, yes to quit and to save.
save_a_new_maze_as() {
  open_new_maze
  save_maze_as "$1"
}

# A named pipe, a symbolic link loop and a path through a file: each refused at once.
mkfifo "$WORK/pipe"
ln -s loop "$WORK/loop"
echo "a file" > "$WORK/plain"
start_torvin
open_file_prompt
type_text "$WORK/pipe"
keys Enter
wait_for "Error! Not a regular file!"
expect_line 4 "  Error! Not a regular file!"
type_text "$WORK/loop"
keys Enter
wait_for "Error! Too many levels of symbolic links!"
type_text "$WORK/plain/maze.mz"
keys Enter
wait_for "Error! Not a directory!"
keys Enter
wait_for "Custom Game"

# Saving over a file that is there: asked on the next line; n, then n, keeps it.
mkdir -p "$HOME_DIR/map"
echo "an older maze" > "$HOME_DIR/map/noname.mz"
start_torvin
save_a_new_maze_as ""
wait_for "The File Exists. Replace It? (y/n)"
expect_line_after "Type a File Name:" "  The File Exists. Replace It? (y/n)"
keys n
wait_for "Try Another Name? (y/n)"
expect_line_after "Replace It? (y/n) n" "  Try Another Name? (y/n)"
keys n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ "$(cat "$HOME_DIR/map/noname.mz")" = "an older maze" ] || fail "noname.mz was replaced after n"

# y replaces it, through a symbolic link that stays, and the file keeps its mode.
mkdir -p "$HOME_DIR/kept"
mv "$HOME_DIR/map/noname.mz" "$HOME_DIR/kept/real.mz"
chmod 604 "$HOME_DIR/kept/real.mz"
ln -s ../kept/real.mz "$HOME_DIR/map/noname.mz"
back_to_main_menu
save_a_new_maze_as ""
wait_for "The File Exists. Replace It? (y/n)"
keys y
wait_for "ＭＺ  ＥＤＩＴＯＲ"
[ -L "$HOME_DIR/map/noname.mz" ] || fail "the link was replaced"
head -c 1 "$HOME_DIR/kept/real.mz" | grep -q '[0-9]' || fail "the linked file was not replaced"
[ "$(stat -c %a "$HOME_DIR/kept/real.mz")" = 604 ] || fail "the replaced file lost its mode"
[ "$(ls -A "$HOME_DIR/kept" "$HOME_DIR/map" | grep -c torvin-save)" = 0 ] || fail "a temporary file was left"
back_to_main_menu
exit_from_main_menu

# A read-only maze is kept: the superuser may write it, so the program runs as "nobody".
if [ "$(id -u)" = 0 ] && command -v setpriv > /dev/null; then
  chmod 755 "$WORK"
  nobody_home=$WORK/nobody
  mkdir -p "$nobody_home/map"
  echo "a read-only maze" > "$nobody_home/map/ro.mz"
  chmod 444 "$nobody_home/map/ro.mz"
  chown -R 65534:65534 "$nobody_home"
  new_session "trap '' INT; cd '$nobody_home' && setpriv --reuid=65534 --regid=65534 --clear-groups \
     env HOME='$nobody_home' LANG=C.UTF-8 LC_ALL=C.UTF-8 '$TORVIN'; echo \$? > '$STATUS_FILE'; sleep 600"
  wait_for "$VERSION_TEXT"
  save_a_new_maze_as "ro.mz"
  wait_for "The File Exists. Replace It? (y/n)"
  keys y
  wait_for "Error! Could not save the maze: Permission denied!"
  expect_line_after "Replace It? (y/n) y" "  Error! Could not save the maze: Permission denied!"
  wait_for "Try Another Name? (y/n)"
  keys n
  wait_for "ＭＺ  ＥＤＩＴＯＲ"
  [ "$(cat "$nobody_home/map/ro.mz")" = "a read-only maze" ] || fail "the read-only maze was replaced"
  [ "$(stat -c %a "$nobody_home/map/ro.mz")" = 444 ] || fail "the read-only maze changed its mode"
fi
echo "files: ok"

#!/usr/bin/env bash
# A changed maze outlives the end of the program: a closed terminal or Ctrl+C keeps it in ~/map.
source "$(dirname "$0")/lib.sh"

MAP=$HOME_DIR/map

# The body after the header line: the start, then eight walls.
expect_kept_maze() {
  [ -f "$1" ] || fail "no maze kept in $1"
  [ "$(tail -n +2 "$1")" = "#18" ] || fail "$1 holds '$(tail -n +2 "$1")', expected the body #18"
}

# The terminal closes (SIGHUP): nothing to tell, the maze is in recovered.mz.
start_torvin
draw_a_maze
tmux kill-server
wait_for_file "$MAP/recovered.mz" || true
expect_kept_maze "$MAP/recovered.mz"

# Ctrl+C: the next free name, and one line under the last screen says where.
cp "$MAP/recovered.mz" "$WORK/first.mz"
start_torvin
draw_a_maze
end_with_ctrl_c
expect_kept_maze "$MAP/recovered-2.mz"
cmp -s "$MAP/recovered.mz" "$WORK/first.mz" || fail "recovered.mz was replaced"
wait_for "torvin: your unsaved maze was kept in ~/map/recovered-2.mz"
[ "$(ls -A "$MAP" | wc -l)" = 2 ] || fail "stray files in $MAP: $(ls -A "$MAP")"

# Under a file-size limit, as on a full disk: the save dialog says why the save failed; on
# Ctrl+C no folder takes the maze and the line says so and gives its code, nothing is written,
# no part of a file is left, and the terminal comes back as it was.
mkdir "$WORK/tmp"
start_torvin C.UTF-8 "TMPDIR='$WORK/tmp' prlimit --fsize=5"
draw_a_maze
save_maze_as new.mz
wait_for "  Error! Could not save the maze: File too large!"
wait_for "Try Another Name? (y/n)"
end_with_ctrl_c
wait_for "torvin: your unsaved maze was lost: no folder took it (~/map: File too large)"
# The line under it gives the code, which holds the maze.
code=$(tmux capture-pane -p -J -t "$SESSION" | sed -n 's/^torvin: open it again from its code: //p')
[ -n "$code" ] || fail "no line gives the lost maze's code: $(screen)"
text_checks decode-code "$code" "$WORK/lost.mz"
expect_kept_maze "$WORK/lost.mz"
[ "$(ls -A "$MAP" | wc -l)" = 2 ] || fail "files written in $MAP: $(ls -A "$MAP")"
left=$(find "$WORK" -path "$MAP" -prune -o \( -name '.torvin-save*' -o -name 'new.mz' -o -name 'recovered*' \) -print)
[ -z "$left" ] || fail "files left behind: $left"

# A job stopped in the editor and ended from the shell (kill %1: TERM, then CONT, which wakes
# it in the background) keeps its maze at once and ends, saying where the maze went and leaving
# the terminal as the shell has it: no job is left, stopped or running. So does one continued
# in the background first (bg), which stops again as it needs its terminal.
stop_and_end() {
  local commands=$1 kept=$2
  start_torvin_from_shell
  draw_a_maze
  stop_with_ctrl_z
  type_text "$commands"
  keys Enter
  wait_for_file "$MAP/$kept" || true
  expect_kept_maze "$MAP/$kept"
  wait_for "torvin: your unsaved maze was kept in ~/map/$kept"
  type_text "for _ in \$(seq 50); do jobs -rs > jobs; [ -s jobs ] || break; sleep 0.1; done; \
stty -a > '$STTY_FILE'"
  keys Enter
  expect_terminal_restored
  [ ! -s "$WORK/jobs" ] || fail "after $commands a job is left: $(cat "$WORK/jobs")"
}
stop_and_end "kill %1" recovered-3.mz
stop_and_end "bg; sleep 0.5; kill %1" recovered-4.mz
echo "recovery: ok"

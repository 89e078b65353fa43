# Shared helpers for the tests of torvin.exe under Wine in an 80 x 24 tmux terminal. A test
# sets WORK (its own folder) and SESSION before it sources this file.
: "${WINEPREFIX:?run through tools/with-wine}"
DRIVE_C=$WINEPREFIX/drive_c
export TMUX_TMPDIR=$WORK

screen() { tmux capture-pane -p -t "$SESSION"; }
keys() { tmux send-keys -t "$SESSION" "$@"; }
type_text() { tmux send-keys -t "$SESSION" -l "$1"; }

# FAIL_ALSO_SHOWS: a file worth seeing beside the screen, if any.
fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen >&2 || true
  if [ -n "${FAIL_ALSO_SHOWS:-}" ] && [ -f "$FAIL_ALSO_SHOWS" ]; then
    echo "---- $(basename "$FAIL_ALSO_SHOWS") ----" >&2
    cat "$FAIL_ALSO_SHOWS" >&2
  fi
  exit 1
}

# Wine is slower to start and to draw than a native program: waits are generous.
wait_for() {
  for _ in $(seq 300); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "timed out waiting for: $1"
}

# A line printed after the program's own screen is left. Wine's console breaks such a line
# into rows of its own choosing, so the rows are joined before looking.
wait_for_line() {
  for _ in $(seq 300); do
    screen | tr -d '\n' | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "timed out waiting for the line: $1"
}

# From the main menu to the editor screen of a new 3 x 3 maze.
open_new_maze() {
  keys Down Enter
  wait_for "ＭＺ  ＥＤＩＴＯＲ"
  keys Enter
  wait_for "Maze Size: [3] by 3"
  keys Enter
  wait_for "Location: X= 0, Y= 0"
}

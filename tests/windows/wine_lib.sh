# Shared helpers for the tests of torvin.exe under Wine in an 80 x 24 tmux terminal. A test
# sets WORK (its own folder) and SESSION before it sources this file.
: "${WINEPREFIX:?run through tools/with-wine}"
DRIVE_C=$WINEPREFIX/drive_c
export TMUX_TMPDIR=$WORK

# Wine is slower to start and to draw than a native program: waits are generous.
WAIT_TRIES=300 WAIT_STEP=0.1
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/tmux_lib.sh"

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

# A line printed after the program's own screen is left. Wine's console breaks such a line
# into rows of its own choosing, so the rows are joined before looking.
wait_for_line() {
  for _ in $(seq "$WAIT_TRIES"); do
    screen | tr -d '\n' | grep -qF -- "$1" && return 0
    sleep "$WAIT_STEP"
  done
  fail "timed out waiting for the line: $1"
}

# Shared helpers for the tests of torvin.exe under Wine in an 80 x 24 tmux terminal. A test
# sources this file first: it gets WORK, a folder of its own, removed on exit with whatever
# else the test adds to LEFT_ON_EXIT (paths it makes on drive C:), and the tmux session.
: "${WINEPREFIX:?run through tools/with-wine}"
DRIVE_C=$WINEPREFIX/drive_c
WORK=$(mktemp -d)
SESSION=wine
export TMUX_TMPDIR=$WORK
LEFT_ON_EXIT=("$WORK")

cleanup() {
  tmux kill-server 2>/dev/null || true
  rm -rf "${LEFT_ON_EXIT[@]}"
}
trap cleanup EXIT

# Wine is slower to start and to draw than a native program: waits are generous.
WAIT_TRIES=300 WAIT_STEP=0.1
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/tmux_lib.sh"

# A line printed after the program's own screen is left. Wine's console breaks such a line
# into rows of its own choosing, so the rows are joined before looking.
wait_for_line() {
  for _ in $(seq "$WAIT_TRIES"); do
    screen | tr -d '\n' | grep -qF -- "$1" && return 0
    sleep "$WAIT_STEP"
  done
  fail "timed out waiting for the line: $1"
}

# Back from a menu with the box on Go Back (drawn as the text given shows) to the main menu.
# Wine reads Escape with a key right behind it as Alt plus that key: one at a time.
leave_menu_by_escape() {
  keys Escape
  wait_for "$1"
  keys Enter
  wait_for "ＴＯＲＶＩＮ"
}

# From the main menu: Escape puts the box on Exit, and Enter chooses it.
exit_from_menu() {
  wait_for "ＴＯＲＶＩＮ"
  keys Escape
  wait_for "Exit      │"
  keys Enter
}

# Shared helpers for end-to-end tests: the real program in a real 80 x 24 terminal (tmux).
# A test sources this file with its own arguments: the path of the built program and the
# version that the build gave it.
set -euo pipefail

TORVIN=$(realpath "${1:?usage: $0 path/to/torvin version}")
# The line under the menus' first line, as the build words it.
VERSION_TEXT="Ver ${2:?usage: $0 path/to/torvin version}"
WORK=$(mktemp -d)
export TMUX_TMPDIR=$WORK  # a tmux server of our own, whatever else runs
SESSION=e2e
STATUS_FILE=$WORK/status
STTY_FILE=$WORK/stty
HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"

# A program still in its editor keeps its maze when the server hangs up on it, so the
# folder may gain a file while it is being removed: try again until it is gone.
cleanup() {
  tmux kill-server 2>/dev/null || true
  for _ in $(seq 50); do
    rm -rf "$WORK" 2>/dev/null && return 0
    sleep 0.1
  done
  true
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/tmux_lib.sh"

fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  screen >&2 || true
  exit 1
}

# Starts the program in a UTF-8 terminal (or the locale given), through the command words
# given after it, if any (more variables, or prlimit ...); when it ends, its status and the
# terminal's settings are recorded. The shell around it ignores Ctrl+C so that it lives on to
# record them.
start_torvin() {
  local locale=${1:-C.UTF-8} through=${2:-}
  new_session "trap '' INT; cd '$WORK' && env HOME='$HOME_DIR' LANG='$locale' LC_ALL='$locale' $through '$TORVIN'; \
     echo \$? > '$STATUS_FILE'; stty -a > '$STTY_FILE'; sleep 600"
  wait_for "$VERSION_TEXT"
}

# A fresh 80 x 24 terminal running command; a server just killed may still be
# going away, so a refused start is tried again.
new_session() {
  tmux kill-server 2>/dev/null || true
  for _ in $(seq 20); do
    tmux new-session -d -s "$SESSION" -x 80 -y 24 "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "tmux would not start"
}

# Line n of the screen, counted from 1.
line() { screen | sed -n "${1}p"; }

# Waits until the command prints want; fails after two seconds, saying what was checked.
expect_soon() {
  local want=$1 what=$2
  shift 2
  for _ in $(seq 40); do
    [ "$("$@")" = "$want" ] && return 0
    sleep 0.05
  done
  fail "$what is '$("$@")', expected '$want'"
}

# From the main menu to the game of a maze file, before its first move.
play_custom_game() {
  open_file_prompt
  type_text "$1"
  keys Enter
  wait_for "Total Moves: 0"
}

# From the editor screen: Escape, y to quit, and the answer (y or n) to the save question.
leave_editor() {
  keys Escape
  wait_for "Quit to Menu? (y/n)"
  keys y
  wait_for "Do You Want to Save? (y/n)"
  keys "$1"
}

wait_for_exit() {
  for _ in $(seq 100); do
    [ -s "$STATUS_FILE" ] && return 0
    sleep 0.05
  done
  fail "the program did not end"
}

# The display column (from 0) where text starts on screen line n; ambiguous-width
# glyphs count one column, as the terminal draws them.
column_of() {
  line "$1" | python3 -c '
import sys, unicodedata
line, text = sys.stdin.read().rstrip("\n"), sys.argv[1]
at = line.find(text)
if at < 0:
    print(-1); sys.exit()
print(sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line[:at]))
' "$2"
}

expect_column() {
  local row=$1 text=$2 want=$3
  local got
  got=$(column_of "$row" "$text")
  [ "$got" = "$want" ] || fail "line $row: '$text' at column $got, expected $want"
}

expect_line() {
  local row=$1 want=$2
  local got
  got=$(line "$row")
  [ "$got" = "$want" ] || fail "line $row is '$got', expected '$want'"
}

expect_status() {
  wait_for_exit
  local got
  got=$(cat "$STATUS_FILE")
  [ "$got" = "$1" ] || fail "exit status $got, expected $1"
}

# From the main menu with the box on New Game: Exit ends the program with status 0
# and the terminal as it was.
exit_from_main_menu() {
  wait_for "New Game    │"
  keys Up
  wait_for "Exit      │"
  keys Enter
  expect_status 0
  expect_terminal_restored
}

# One of tmux's flags for the pane, such as alternate_on (the program's own screen shown) or
# mouse_any_flag (mouse reports asked for).
pane_flag() { tmux display -p -t "$SESSION" "#{$1}"; }

# After the program ends the terminal must be back as raw mode found it: line editing,
# echo, Ctrl+V, Enter as a line feed and Ctrl+S/Ctrl+Q flow control; the shell's screen
# shown again and no mouse reports asked for.
expect_terminal_restored() {
  local flag
  for _ in $(seq 100); do
    [ -s "$STTY_FILE" ] && break
    sleep 0.05
  done
  for flag in icanon echo iexten icrnl ixon; do
    grep -qE "(^| )$flag( |\$)" "$STTY_FILE" || fail "terminal left without $flag"
  done
  for flag in alternate_on mouse_any_flag mouse_sgr_flag; do
    expect_soon 0 "$flag after the end" pane_flag "$flag"
  done
}

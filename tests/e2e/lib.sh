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

# Starts the program in a UTF-8 terminal (or the locale given), through the command words
# given after it, if any (more variables, or prlimit ...); when it ends, its status and the
# terminal's settings are recorded. The shell around it ignores Ctrl+C so that it lives on to
# record them.
start_torvin() {
  local locale=${1:-C.UTF-8} through=${2:-}
  rm -f "$STATUS_FILE" "$STTY_FILE"
  new_session "trap '' INT; cd '$WORK' && env HOME='$HOME_DIR' LANG='$locale' LC_ALL='$locale' $through '$TORVIN'; \
     echo \$? > '$STATUS_FILE'; stty -a > '$STTY_FILE'; sleep 600"
  wait_for "$VERSION_TEXT"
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

# A shell with job control in the terminal, and the program started from it, after the
# commands given, if any: Ctrl+Z stops it and fg brings it back.
start_torvin_from_shell() {
  rm -f "$STATUS_FILE" "$STTY_FILE"
  new_session "env -i HOME='$HOME_DIR' LANG=C.UTF-8 PS1='$ ' TERM=\$TERM bash --norc --noprofile -i"
  wait_for '$'
  type_text "${1:-}cd '$WORK' && '$TORVIN'"
  keys Enter
  wait_for "$VERSION_TEXT"
}

# Ctrl+Z, and the shell saying the program stopped.
stop_with_ctrl_z() {
  keys C-z
  wait_for "Stopped"
}

bring_back_with_fg() {
  type_text "fg"
  keys Enter
}

# Once the program started from the shell has ended: the shell records fg's status, which is
# the program's, for expect_status.
record_status_from_shell() {
  sleep 0.2
  type_text "echo \$? > '$STATUS_FILE'"
  keys Enter
}

# From the main menu to the game of a maze file, before its first move.
play_custom_game() {
  open_file_prompt
  type_text "$1"
  keys Enter
  wait_for "Total Moves: 0"
}

# From the MZ Editor menu to the editor screen of the maze file at path.
load_maze() {
  open_second_file_prompt
  type_text "$1"
  keys Enter
  wait_for "File Name: $(basename "$1")"
}

# From the New Game or MZ Editor menu with the box on its first line back to the main menu.
back_to_main_menu() {
  keys Up Enter
  wait_for "New Game    │"
}

# From the size screen of a new maze: 5 rows, 7 columns.
choose_5_by_7() {
  keys Up Up Right Up Up Up Up
  wait_for "Maze Size: 5 by [7]"
}

wait_for_exit() {
  wait_for_file "$STATUS_FILE" || fail "the program did not end"
}

# The display column (from 0) where text starts on screen line n; ambiguous-width
# glyphs count one column, as the terminal draws them.
column_of() { line "$1" | text_checks column "$2"; }

expect_column() {
  local row=$1 text=$2 want=$3
  local got
  got=$(column_of "$row" "$text")
  [ "$got" = "$want" ] || fail "line $row: '$text' at column $got, expected $want"
}

# The main menu's title and the box on New Game, at their columns.
expect_main_menu_columns() {
  expect_column 7 "ＴＯＲＶＩＮ" 34
  expect_column 13 "┌" 30
  expect_column 14 "New Game" 36
  expect_column 14 "│" 30
  expect_column 15 "└" 30
  # The box is 20 columns wide: its right corner glyph takes columns 48 and 49.
  expect_column 13 "┐" 48
  expect_column 15 "┘" 48
}

# The game of the small maze: its frame, the panel beside it and the player, at their columns.
expect_game_columns() {
  expect_column 3 "┌" 3
  expect_column 3 "Developer: The TORVIN team" 47
  expect_column 4 "E-mail: see README" 47
  expect_column 12 "♂" 19
  expect_column 23 "┘" 43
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

# From the main menu with the box on New Game: Up to Exit, and Enter.
choose_exit() {
  wait_for "New Game    │"
  keys Up
  wait_for "Exit      │"
  keys Enter
}

# The program has ended with the status given, the terminal back as it was.
expect_ended() {
  expect_status "$1"
  expect_terminal_restored
}

# Exit ends the program with status 0 and the terminal as it was.
exit_from_main_menu() {
  choose_exit
  expect_ended 0
}

# Ctrl+C ends the program with status 130 and the terminal as it was.
end_with_ctrl_c() {
  keys C-c
  expect_ended 130
}

# One of tmux's flags for the pane, such as alternate_on (the program's own screen shown) or
# mouse_any_flag (mouse reports asked for).
pane_flag() { tmux display -p -t "$SESSION" "#{$1}"; }

# After the program ends the terminal must be back as raw mode found it: line editing,
# echo, Ctrl+V, Enter as a line feed and Ctrl+S/Ctrl+Q flow control; the shell's screen
# shown again and no mouse reports asked for.
expect_terminal_restored() {
  local flag
  wait_for_file "$STTY_FILE" || true
  for flag in icanon echo iexten icrnl ixon; do
    grep -qE "(^| )$flag( |\$)" "$STTY_FILE" || fail "terminal left without $flag"
  done
  for flag in alternate_on mouse_any_flag mouse_sgr_flag; do
    expect_soon 0 "$flag after the end" pane_flag "$flag"
  done
}

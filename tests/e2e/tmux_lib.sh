# What the native and the Wine end-to-end tests share: the tmux pane they read and type into,
# waiting for a text, the walks through the menus and the editor's questions, and a small maze.
# The including file sets SESSION; WAIT_TRIES and WAIT_STEP (seconds) say how long a wait may
# take, and FAIL_ALSO_SHOWS names a file worth seeing beside the screen when a test fails.
: "${WAIT_TRIES:=100}" "${WAIT_STEP:=0.05}"
TEXT_CHECKS=$(dirname "${BASH_SOURCE[0]}")/text_checks.py

screen() { tmux capture-pane -p -t "$SESSION"; }
keys() { tmux send-keys -t "$SESSION" "$@"; }
# Literal text, no key names.
type_text() { tmux send-keys -t "$SESSION" -l "$1"; }
# A press and release of mouse button b (0 left, 2 right) as the terminal's SGR reports, at
# screen column x and row y counted from 1: mouse_button b x y.
mouse_button() {
  keys -H $(printf '\e[<%d;%d;%dM\e[<%d;%d;%dm' "$1" "$2" "$3" "$1" "$2" "$3" | od -An -tx1)
}
click() { mouse_button 0 "$1" "$2"; }
right_click() { mouse_button 2 "$1" "$2"; }

# The checks of text and bytes the shell reads poorly: text_checks COMMAND ARGUMENT...
text_checks() { python3 "$TEXT_CHECKS" "$@"; }

fail() {
  echo "FAIL: $*" >&2
  if tmux has-session -t "$SESSION" 2>/dev/null; then
    echo "---- screen ----" >&2
    screen >&2 || true
  fi
  if [ -n "${FAIL_ALSO_SHOWS:-}" ] && [ -f "$FAIL_ALSO_SHOWS" ]; then
    echo "---- $(basename "$FAIL_ALSO_SHOWS") ----" >&2
    cat "$FAIL_ALSO_SHOWS" >&2
  fi
  exit 1
}

# A fresh terminal running command, 80 x 24 unless columns and rows follow; a server just
# killed may still be going away, so a refused start is tried again.
new_session() {
  tmux kill-server 2>/dev/null || true
  for _ in $(seq 20); do
    tmux new-session -d -s "$SESSION" -x "${2:-80}" -y "${3:-24}" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "tmux would not start"
}

wait_for() {
  for _ in $(seq "$WAIT_TRIES"); do
    screen | grep -qF -- "$1" && return 0
    sleep "$WAIT_STEP"
  done
  fail "timed out waiting for: $1"
}

# Waits until the file is there and not empty; false if it never is.
wait_for_file() {
  for _ in $(seq "$WAIT_TRIES"); do
    [ -s "$1" ] && return 0
    sleep "$WAIT_STEP"
  done
  return 1
}

# 5 x 5, multipliers 1: start at the left of row 1, exit at the right of row 3, a corridor
# right of the start; the shortest way is Right 3, Down 2, Right 1.
#   11111 / #0001 / 11101 / 10000 / 11111
write_small_maze() { printf '1 1 5 5\n15#0311130111110415' > "$1"; }

# In the game of the small maze, one step right of the start: the rest of the shortest way,
# and the win.
finish_small_maze() {
  keys Right Right Down Down Right
  wait_for "Congratulation! You find exit!"
}

# From the main menu with the box on New Game to the New Game menu.
open_new_game_menu() {
  keys Enter
  wait_for "ＮＥＷ  ＧＡＭＥ"
}

# From the main menu with the box on New Game to the MZ Editor menu.
open_editor_menu() {
  keys Down Enter
  wait_for "ＭＺ  ＥＤＩＴＯＲ"
}

# From the New Game or the MZ Editor menu with the box on its first line to the file prompt of
# its second: the Custom Game's, or Load Maze's.
open_second_file_prompt() {
  keys Down Enter
  wait_for "ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ"
}

# From the main menu with the box on New Game to the Custom Game's file prompt.
open_file_prompt() {
  open_new_game_menu
  open_second_file_prompt
}

# From the MZ Editor menu to the size screen of a new maze, at 3 x 3.
open_size_screen() {
  keys Enter
  wait_for "Maze Size: [3] by 3"
}

# From the main menu to the editor screen of a new 3 x 3 maze.
open_new_maze() {
  open_editor_menu
  open_size_screen
  keys Enter
  wait_for "Location: X= 0, Y= 0"
}

# From the main menu to a new 3 x 3 maze with its start placed on the top-left corner.
draw_a_maze() {
  open_new_maze
  keys Space
  wait_for "ⓢ"
}

# From the editor screen: Escape, y to quit, and the answer (y or n) to the save question. A
# command given after the answer runs at each question, told which: "at the quit question",
# "at the save question".
leave_editor() {
  local answer=$1
  shift
  keys Escape
  wait_for "Quit to Menu? (y/n)"
  [ $# = 0 ] || "$@" "at the quit question"
  keys y
  wait_for "Do You Want to Save? (y/n)"
  [ $# = 0 ] || "$@" "at the save question"
  keys "$answer"
}

# From the editor screen: leave, saving under the name typed (none: the name offered), and
# Enter; a command given after the name runs at the questions, as for leave_editor.
save_maze_as() {
  local name=$1
  shift
  leave_editor y "$@"
  wait_for "Type a File Name:"
  [ -z "$name" ] || type_text "$name"
  keys Enter
}

# From the game: Escape, y to quit, back at the New Game menu.
leave_game() {
  keys Escape
  wait_for "Quit to Menu? (y/n)"
  keys y
  wait_for "ＮＥＷ  ＧＡＭＥ"
}

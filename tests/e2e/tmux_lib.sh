# What the native and the Wine end-to-end tests share: the tmux pane they read and type into,
# waiting for a text, and the walks through the menus. The including file sets SESSION and
# defines fail; WAIT_TRIES and WAIT_STEP (seconds) say how long a wait may take.
: "${WAIT_TRIES:=100}" "${WAIT_STEP:=0.05}"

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

wait_for() {
  for _ in $(seq "$WAIT_TRIES"); do
    screen | grep -qF -- "$1" && return 0
    sleep "$WAIT_STEP"
  done
  fail "timed out waiting for: $1"
}

# From the main menu with the box on New Game to the Custom Game's file prompt.
open_file_prompt() {
  keys Enter
  wait_for "ＮＥＷ  ＧＡＭＥ"
  keys Down Enter
  wait_for "ＴＹＰＥ  Ａ  ＲＯＵＴＥ  ＯＦ  ＦＩＬＥ"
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

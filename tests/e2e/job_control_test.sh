#!/usr/bin/env bash
# Job control the program does not ask for: a stop it cannot catch (SIGSTOP), after which it puts
# its terminal right once it is in the foreground again; and a shell that lets background jobs
# change the terminal (SIGTTOU ignored), where the program still leaves the terminal alone until
# it has the foreground.
source "$(dirname "$0")/lib.sh"

program_pid() { pgrep -x torvin -s "$(tmux display -p -t "$SESSION" '#{pane_pid}')"; }
pane_settings() { stty -a -F "$(tmux display -p -t "$SESSION" '#{pane_tty}')"; }
in_line_mode() { pane_settings | grep -qE '(^| )icanon( |$)'; }
# The first letter of ps's state (T: stopped), or nothing once the process is gone.
state_of() { ps -o stat= -p "$1" | cut -c1; }

# Waits until at least count lines of the screen hold text.
wait_for_lines() {
  local text=$1 count=$2
  for _ in $(seq "$WAIT_TRIES"); do
    [ "$(screen | grep -cF -- "$text")" -ge "$count" ] && return 0
    sleep "$WAIT_STEP"
  done
  fail "timed out waiting for $count lines with: $text"
}

wait_until_gone() {
  for _ in $(seq "$WAIT_TRIES"); do
    screen | grep -qF -- "$1" || return 0
    sleep "$WAIT_STEP"
  done
  fail "still on screen: $1"
}

# Once the program has ended, the shell records its status.
expect_status_in_shell() {
  local pid=$1 want=$2
  expect_soon "" "the program's state after Exit" state_of "$pid"
  type_text "echo \$? > '$STATUS_FILE'"
  keys Enter
  expect_status "$want"
}

# Stopped by SIGSTOP at the main menu, then fg: the shell has put the terminal in its own
# line mode and written over the screen, and the program puts back both.
start_torvin_from_shell
keys Down
wait_for "MZ Editor   │"
pid=$(program_pid)
kill -STOP "$pid"
wait_for "Stopped"
bring_back_with_fg
wait_until_gone "Stopped"
in_line_mode && fail "raw mode not back after SIGSTOP and fg"
keys Down
wait_for "Exit      │"
keys Enter
expect_status_in_shell "$pid" 0

# SIGTTOU ignored by the shell, set -b so that it tells of a stop at once. Ctrl+Z in the
# editor, then bg: continued in the background, the program is stopped again before it touches
# the terminal (its own screen, the mouse reports), and fg brings it all back.
start_torvin_from_shell "set -b; trap '' TTOU; "
pid=$(program_pid)
open_new_maze
expect_soon 1 "mouse reports in the editor" pane_flag mouse_any_flag
stop_with_ctrl_z
type_text "bg"
keys Enter
wait_for_lines "Stopped" 2
[ "$(state_of "$pid")" = T ] || fail "in the background the program was not stopped"
for flag in alternate_on mouse_any_flag mouse_sgr_flag; do
  [ "$(pane_flag "$flag")" = 0 ] || fail "$flag turned on from the background"
done
bring_back_with_fg
wait_for "Location: X= 0, Y= 0"
expect_soon 1 "mouse reports back in the editor" pane_flag mouse_any_flag
in_line_mode && fail "raw mode not back after fg"
keys Space
wait_for "ⓢ"
leave_editor n
wait_for "ＭＺ  ＥＤＩＴＯＲ"
back_to_main_menu
choose_exit
expect_status_in_shell "$pid" 0

# Started in the background of that shell: stopped before its first change to the terminal.
rm -f "$STATUS_FILE"
new_session "env -i HOME='$HOME_DIR' LANG=C.UTF-8 PS1='$ ' TERM=\$TERM bash --norc --noprofile -i"
wait_for '$'
type_text "set -b; trap '' TTOU; cd '$WORK'; '$TORVIN' &"
keys Enter
wait_for "Stopped"
pid=$(program_pid)
[ "$(state_of "$pid")" = T ] || fail "started in the background, the program was not stopped"
[ "$(pane_flag alternate_on)" = 0 ] || fail "its own screen shown from the background"
bring_back_with_fg
wait_for "$VERSION_TEXT"
in_line_mode && fail "raw mode not set once in the foreground"
keys Down
wait_for "MZ Editor   │"
keys Down
wait_for "Exit      │"
keys Enter
expect_status_in_shell "$pid" 0
echo "job control: ok"

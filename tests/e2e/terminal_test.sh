#!/usr/bin/env bash
# Every way out puts the terminal back: Ctrl+C, Ctrl+\, SIGTERM, SIGHUP, fatal signals; Ctrl+Z
# suspends and resumes.
source "$(dirname "$0")/lib.sh"

torvin_pid() { pgrep -P "$(tmux display -p -t "$SESSION" '#{pane_pid}')" -x torvin; }
pane_settings() { stty -a -F "$(tmux display -p -t "$SESSION" '#{pane_tty}')"; }
has_canonical_echo() { pane_settings | grep -qE '(^| )icanon( |$)' && pane_settings | grep -qE '(^| )echo( |$)'; }
# The program started again and sent the signal ends as the signal ends a process.
ended_by_signal() {
  start_torvin
  kill -s "$1" "$(torvin_pid)"
  expect_ended $((128 + $(kill -l "$1")))
}

# Raw mode while the menu waits for a key.
start_torvin
has_canonical_echo && fail "terminal not in raw mode while reading keys"

end_with_ctrl_c

for signal in TERM HUP; do
  ended_by_signal "$signal"
done

# Ctrl+\ ends the program as SIGQUIT does, and a fatal signal's handler puts the
# terminal back before the default action (a core dump where enabled) ends it.
start_torvin
keys 'C-\'
expect_ended 131
for signal in ABRT SEGV; do
  ended_by_signal "$signal"
done

# Ctrl+Z under a shell with job control: stopped, then back in raw mode and
# redrawn when the shell brings it to the foreground again.
start_torvin_from_shell
keys Down
wait_for "MZ Editor   │"
pid=$(pgrep -x torvin -s "$(tmux display -p -t "$SESSION" '#{pane_pid}')")
stop_with_ctrl_z
[ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || fail "Ctrl+Z did not stop the program"
bring_back_with_fg
wait_for "MZ Editor   │"
sleep 0.2
has_canonical_echo && fail "raw mode not back after resume"
screen | grep -q Stopped && fail "screen not redrawn after resume"
keys Down Enter
record_status_from_shell
expect_status 0
echo "terminal: ok"

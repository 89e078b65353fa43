#!/usr/bin/env bash
# Every way out puts the terminal back: Ctrl+C, Ctrl+\, SIGTERM, SIGHUP, fatal signals; Ctrl+Z
# suspends and resumes.
source "$(dirname "$0")/lib.sh"

torvin_pid() { pgrep -P "$(tmux display -p -t "$SESSION" '#{pane_pid}')" -x torvin; }
pane_settings() { stty -a -F "$(tmux display -p -t "$SESSION" '#{pane_tty}')"; }
has_canonical_echo() { pane_settings | grep -qE '(^| )icanon( |$)' && pane_settings | grep -qE '(^| )echo( |$)'; }

restart() {
  rm -f "$STATUS_FILE" "$STTY_FILE"
  start_torvin
}

# Raw mode while the menu waits for a key.
start_torvin
has_canonical_echo && fail "terminal not in raw mode while reading keys"

keys C-c
expect_status 130
expect_terminal_restored

for signal in TERM HUP; do
  restart
  kill -s "$signal" "$(torvin_pid)"
  expect_status $((128 + $(kill -l "$signal")))
  expect_terminal_restored
done

# Ctrl+\ ends the program as SIGQUIT does, and a fatal signal's handler puts the
# terminal back before the default action (a core dump where enabled) ends it.
restart
keys 'C-\'
expect_status 131
expect_terminal_restored
for signal in ABRT SEGV; do
  restart
  kill -s "$signal" "$(torvin_pid)"
  expect_status $((128 + $(kill -l "$signal")))
  expect_terminal_restored
done

# Ctrl+Z under a shell with job control: stopped, then back in raw mode and
# redrawn when the shell brings it to the foreground again.
rm -f "$STATUS_FILE"
new_session "env -i HOME='$HOME_DIR' LANG=C.UTF-8 PS1='$ ' TERM=\$TERM bash --norc --noprofile -i"
sleep 0.3
type_text "cd '$WORK' && '$TORVIN'"
keys Enter
wait_for "$VERSION_TEXT"
keys Down
wait_for "MZ Editor   │"
pid=$(pgrep -x torvin -s "$(tmux display -p -t "$SESSION" '#{pane_pid}')")
keys C-z
wait_for "Stopped"
[ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || fail "Ctrl+Z did not stop the program"
type_text "fg"
keys Enter
wait_for "MZ Editor   │"
sleep 0.2
has_canonical_echo && fail "raw mode not back after resume"
screen | grep -q Stopped && fail "screen not redrawn after resume"
keys Down Enter
sleep 0.2
type_text "echo \$? > '$STATUS_FILE'"  # fg's status is the program's
keys Enter
expect_status 0
echo "terminal: ok"

#!/usr/bin/env bash
# The time shown after a win leaves out a suspension: Ctrl+Z during play, seconds stopped, then fg.
source "$(dirname "$0")/lib.sh"

STOPPED_SECONDS=5

write_small_maze "$WORK/maze.mz"

start_torvin_from_shell
play_custom_game "$WORK/maze.mz"

keys Right
wait_for "Total Moves: 1"
stop_with_ctrl_z
sleep "$STOPPED_SECONDS"
bring_back_with_fg
finish_small_maze
# Had the stop counted, the time would be at least the seconds stopped.
line 24 | grep -qE '^  Moves 6, shortest way 6, time 0:0[0-3]$' ||
  fail "the time counts the suspension or the line is missing"

keys Enter
wait_for "ＴＯＲＶＩＮ"
choose_exit
record_status_from_shell
expect_status 0
echo "play time: ok"

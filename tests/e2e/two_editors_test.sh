#!/usr/bin/env bash
# Two editors with one home folder save under the same new name at the same moment: one saves, the
# other is asked whether to replace the file, and "n" keeps the first one's maze.
source "$(dirname "$0")/lib.sh"

run_torvin="cd '$WORK' && env HOME='$HOME_DIR' LANG=C.UTF-8 LC_ALL=C.UTF-8 '$TORVIN'; sleep 600"
new_session "$run_torvin"
tmux new-window -d -t "$SESSION:1" "$run_torvin"
FIRST=$SESSION:0
SECOND=$SESSION:1

# Window $1 at the name prompt of a new 3 x 3 maze with "same.mz" typed; the second window's maze
# has its start placed, so the two files differ.
to_name_prompt() {
  SESSION=$1
  wait_for "$VERSION_TEXT"
  if [ "$1" = "$SECOND" ]; then
    draw_a_maze
  else
    open_new_maze
  fi
  leave_editor y
  wait_for "Type a File Name:"
  type_text "same.mz"
}
to_name_prompt "$FIRST"
to_name_prompt "$SECOND"

# Enter in both at once: one tmux command.
tmux send-keys -t "$FIRST" Enter \; send-keys -t "$SECOND" Enter
asked() { tmux capture-pane -p -t "$1" | grep -qF "The File Exists. Replace It? (y/n)"; }
for _ in $(seq 40); do
  asked "$FIRST" || asked "$SECOND" && break
  sleep 0.05
done
sleep 0.3
if asked "$FIRST" && ! asked "$SECOND"; then
  SESSION=$FIRST saved_body="#18"
elif asked "$SECOND" && ! asked "$FIRST"; then
  SESSION=$SECOND saved_body=$(tail -n +2 "$HOME_DIR/map/same.mz")
  [ "$saved_body" != "#18" ] || fail "the second editor's maze was saved, yet it was asked"
else
  SESSION=$FIRST
  fail "not exactly one editor was asked whether to replace the file"
fi
keys n
wait_for "Try Another Name? (y/n)"
keys n
[ "$(tail -n +2 "$HOME_DIR/map/same.mz")" = "$saved_body" ] || fail "the saved maze was replaced"
[ "$(ls -A "$HOME_DIR/map")" = "same.mz" ] || fail "stray files in map: $(ls -A "$HOME_DIR/map")"
echo "two editors: ok"

#!/usr/bin/env bash
# A maze's share code pasted at the file prompts, wrapped as mail wraps it, opens the maze: it is
# played and won, or edited and saved under a name that replaces no file.
source "$(dirname "$0")/lib.sh"

MAZE=$WORK/corridor.mz
MAP=$HOME_DIR/map
# 31 x 31, multipliers 1: the start on the left of row 1 and a corridor along it to the exit on
# the right, the cells below walls or open at random (seeded) inside a border of walls.
python3 - "$MAZE" <<'PYTHON'
import random
import sys

random.seed(31)
n = 31
grid = [["1"] * n for _ in range(n)]
for r in range(2, n - 1):
    for c in range(1, n - 1):
        grid[r][c] = random.choice("01")
grid[1] = ["#"] + ["0"] * (n - 1)
cells = "".join("".join(row) for row in grid)
body, i = "", 0
while i < len(cells):
    if cells[i] == "#":
        body, i = body + "#", i + 1
        continue
    j = i
    while j < len(cells) and cells[j] == cells[i] and j - i < 35:
        j += 1
    body += cells[i] + (str(j - i) if j - i <= 9 else chr(ord("A") + j - i - 10))
    i = j
open(sys.argv[1], "w").write(f"1 1 {n} {n}\n{body}")
PYTHON
CODE=$(text_checks share-code "$MAZE")
[ "${#CODE}" -gt 255 ] || fail "the code has ${#CODE} characters: too few to need a long line"

# A bracketed paste of the code in lines of 76 characters.
paste_code() {
  tmux set-buffer -b code "$(printf '%s' "$CODE" | fold -w 76)"
  tmux paste-buffer -p -d -b code -t "$SESSION"
}

# Right along the corridor to the exit.
walk_the_corridor() {
  # shellcheck disable=SC2046
  keys $(printf 'Right %.0s' $(seq 30))
  wait_for "Congratulation! You find exit!"
}

start_torvin
open_file_prompt
paste_code
keys Enter
wait_for "File Name: shared maze"
wait_for "Total Moves: 0"
walk_the_corridor
keys Enter
wait_for "New Game    │"

# Load Maze, saved under the name offered twice: shared.mz, then shared-2.mz beside it.
for saved in shared.mz shared-2.mz; do
  open_editor_menu
  open_second_file_prompt
  paste_code
  keys Enter
  wait_for "Maze Size: 31 by 31"
  wait_for "File Name: shared maze"
  save_maze_as ""
  wait_for_file "$MAP/$saved" || fail "nothing saved as $saved"
  wait_for "ＭＺ  ＥＤＩＴＯＲ"
  back_to_main_menu
done
[ "$(tail -n +2 "$MAP/shared.mz")" = "$(tail -n +2 "$MAP/shared-2.mz")" ] ||
  fail "the two saves of one maze differ"
open_new_game_menu
open_second_file_prompt
type_text "~/map/shared-2.mz"
keys Enter
wait_for "Total Moves: 0"
walk_the_corridor
echo "share code: ok"

#!/usr/bin/env bash
# Keys from a pipe: Escape then Enter chooses Exit, and a pipe that runs dry ends the program.
set -euo pipefail
TORVIN=$(realpath "${1:?usage: $0 path/to/torvin}")
out=$(mktemp)
trap 'rm -f "$out"' EXIT

printf '\x1b\r' | timeout 5 "$TORVIN" > "$out" || { echo "FAIL: Escape, Enter did not exit cleanly"; exit 1; }
# Three screens: the first, the box on Exit after Escape, and once more after Enter.
[ "$(grep -o $'\x1b\\[H\x1b\\[2J' "$out" | wc -l)" = 3 ] || { echo "FAIL: expected 3 screens"; exit 1; }

status=0
printf '\x1b[B\x1b[B' | timeout 5 "$TORVIN" > /dev/null || status=$?
[ "$status" = 0 ] || { echo "FAIL: end of input gave status $status"; exit 1; }

status=0
timeout 5 "$TORVIN" < /dev/null > /dev/null || status=$?
[ "$status" = 0 ] || { echo "FAIL: empty input gave status $status"; exit 1; }
echo "pipe: ok"

#!/usr/bin/env bash
# The cost of one key with its redraw, input piped and output to a file, in the editor on a
# 276 x 276 maze: the Linux build and, when given, the Windows build under Wine, in one run.
# Each build runs once with the keys and once without; the difference over the number of keys
# is the figure. Prints figures; asserts nothing.
#   bench/piped_keys.sh build/torvin [build-windows/torvin.exe]
set -euo pipefail
LINUX=$(realpath "${1:?usage: $0 path/to/torvin [path/to/torvin.exe]}")
WINDOWS=${2:+$(realpath "$2")}
KEYS=${KEYS:-30000}  # enough that the start of Wine is no more than noise
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# MZ Editor, New Maze, both sides up to the largest, then the arrow keys back and forth.
repeat() { for _ in $(seq "$2"); do printf '%s' "$1"; done; }
{
  printf '\033[B\r\r'
  repeat ']' 30
  printf '\033[C'
  repeat ']' 30
  printf '\r'
} > "$WORK/setup"
cp "$WORK/setup" "$WORK/keys"
repeat $'\033[C\033[D' $((KEYS / 2)) >> "$WORK/keys"

seconds() {  # command... < input: the wall time in seconds
  local start end
  start=$(date +%s.%N)
  "$@" > "$WORK/out" 2>/dev/null || true
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

measure() {  # name command...
  local name=$1
  shift
  local without with bytes
  without=$(seconds "$@" < "$WORK/setup")
  with=$(seconds "$@" < "$WORK/keys")
  bytes=$(stat -c %s "$WORK/out")
  printf '%-8s %6.1f µs a key (%d keys, %d bytes written)\n' "$name" \
    "$(echo "($with - $without) * 1000000 / $KEYS" | bc -l)" "$KEYS" "$bytes"
}

measure Linux env HOME="$WORK" "$LINUX"
if [ -n "$WINDOWS" ]; then
  prefix=$(dirname "$WINDOWS")/wineprefix
  export -f measure seconds
  export WORK KEYS WINDOWS
  "$(dirname "$0")/../tools/with-wine" "$prefix" bash -c 'measure Windows wine "$WINDOWS"'
fi

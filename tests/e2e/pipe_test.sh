#!/usr/bin/env bash
# Keys from a pipe: Escape then Enter chooses Exit, and a pipe that runs dry ends the program.
set -euo pipefail
TORVIN=$(realpath "${1:?usage: $0 path/to/torvin}")
out=$(mktemp)

printf '\x1b\r' | timeout 5 "$TORVIN" > "$out" || { echo "FAIL: Escape, Enter did not exit cleanly"; exit 1; }
# Three screens: the first, the box on Exit after Escape, and once more after Enter.
[ "$(grep -o $'\x1b\\[H\x1b\\[2J' "$out" | wc -l)" = 3 ] || { echo "FAIL: expected 3 screens"; exit 1; }

status=0
printf '\x1b[B\x1b[B' | timeout 5 "$TORVIN" > /dev/null || status=$?
[ "$status" = 0 ] || { echo "FAIL: end of input gave status $status"; exit 1; }

status=0
timeout 5 "$TORVIN" < /dev/null > /dev/null || status=$?
[ "$status" = 0 ] || { echo "FAIL: empty input gave status $status"; exit 1; }
# Lines with CR LF ends, as a Windows file or pipe gives them: a path that fails, then
# one that opens, reaches the game rather than going back to the New Game menu.
maze=$(mktemp)
printf '1 1 5 5\n15#0311130111110415' > "$maze"
printf '\r\x1b[B\rmissing.mz\r\n%s\r\n' "$maze" | timeout 5 "$TORVIN" > "$out" || true
rm -f "$maze"
grep -q "Developer: The TORVIN team" "$out" || { echo "FAIL: CR LF lines did not reach the game"; exit 1; }
# Enter on a menu is a key, not a line end: a line feed right after it, at the file prompt,
# is an empty line, which goes back to the New Game menu.
printf '\r\x1b[B\r\n\x1b\r\x1b\r' | timeout 5 "$TORVIN" > "$out"
python3 - "$out" <<'PY' || { echo "FAIL: a line feed after a menu Enter was no empty line"; exit 1; }
import sys
frames = open(sys.argv[1], "rb").read().split(b"\x1b[H\x1b[2J")
prompt = next(i for i, frame in enumerate(frames) if b"If You Type Nothing" in frame)
sys.exit(0 if b"Custom Game" in frames[prompt + 1] else 1)
PY

# A Korean EUC-KR locale gets the code page 949 bytes: the title's full-width
# letters and the box corner.
locales=$(mktemp -d)
trap 'rm -rf "$out" "$locales"' EXIT
if localedef -i ko_KR -f EUC-KR "$locales/ko_KR.EUC-KR" 2>/dev/null; then
  printf '\x1b\r' | LOCPATH=$locales LC_ALL=ko_KR.EUC-KR timeout 5 "$TORVIN" > "$out"
  python3 - "$out" <<'PY' || { echo "FAIL: no code page 949 bytes in a Korean locale"; exit 1; }
import sys
screen = open(sys.argv[1], "rb").read()
title = b"\xa3\xd4\xa3\xcf\xa3\xd2\xa3\xd6\xa3\xc9\xa3\xce"  # the title in full-width letters
sys.exit(0 if b" " * 34 + title in screen and b" " * 30 + b"\xa6\xa3" in screen else 1)
PY
fi
echo "pipe: ok"

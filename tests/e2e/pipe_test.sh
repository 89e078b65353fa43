#!/usr/bin/env bash
# Keys from a pipe: Escape then Enter chooses Exit, and a pipe that runs dry ends the program.
source "$(dirname "$0")/lib.sh"
out=$WORK/out

printf '\x1b\r' | timeout 5 "$TORVIN" > "$out" || fail "Escape, Enter did not exit cleanly"
# Three screens: the first, the box on Exit after Escape, and once more after Enter.
[ "$(grep -o $'\x1b\\[H\x1b\\[2J' "$out" | wc -l)" = 3 ] || fail "expected 3 screens"

status=0
printf '\x1b[B\x1b[B' | timeout 5 "$TORVIN" > /dev/null || status=$?
[ "$status" = 0 ] || fail "end of input gave status $status"

status=0
timeout 5 "$TORVIN" < /dev/null > /dev/null || status=$?
[ "$status" = 0 ] || fail "empty input gave status $status"
# Lines with CR LF ends, as a Windows file or pipe gives them: a path that fails, then
# one that opens, reaches the game rather than going back to the New Game menu.
write_small_maze "$WORK/maze.mz"
printf '\r\x1b[B\rmissing.mz\r\n%s\r\n' "$WORK/maze.mz" | timeout 5 "$TORVIN" > "$out" || true
grep -q "Developer: The TORVIN team" "$out" || fail "CR LF lines did not reach the game"
# Enter on a menu is a key, not a line end: a line feed right after it, at the file prompt,
# is an empty line, which goes back to the New Game menu.
printf '\r\x1b[B\r\n\x1b\r\x1b\r' | timeout 5 "$TORVIN" > "$out"
text_checks frame-after "$out" "If You Type Nothing" "Custom Game" ||
  fail "a line feed after a menu Enter was no empty line"

# A Korean EUC-KR locale gets the code page 949 bytes: the title's full-width letters and the
# box corner, each after its margin.
locales=$WORK/locales
mkdir -p "$locales"
if localedef -i ko_KR -f EUC-KR "$locales/ko_KR.EUC-KR" 2>/dev/null; then
  printf '\x1b\r' | LOCPATH=$locales LC_ALL=ko_KR.EUC-KR timeout 5 "$TORVIN" > "$out"
  title=$(printf '%34s\xa3\xd4\xa3\xcf\xa3\xd2\xa3\xd6\xa3\xc9\xa3\xce' '')
  corner=$(printf '%30s\xa6\xa3' '')
  for bytes in "$title" "$corner"; do
    LC_ALL=C grep -qF -- "$bytes" "$out" || fail "no code page 949 bytes in a Korean locale"
  done
fi
echo "pipe: ok"

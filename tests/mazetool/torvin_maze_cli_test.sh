#!/usr/bin/env bash
# The real torvin-maze process: maze files through pipes byte for byte, hostile input on standard
# input refused with one line and no file, usage errors with status 2, and no file left behind
# by a write past the file-size limit or by a signal that ends the tool while it writes.
set -euo pipefail
TOOL=$(realpath "${1:?usage: $0 path/to/torvin-maze path/to/signal_at_sync.so}")
SIGNAL_AT_SYNC=$(realpath "${2:?usage: $0 path/to/torvin-maze path/to/signal_at_sync.so}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the tool, keeping its status, standard output and standard error.
run() {
  status=0
  "$TOOL" "$@" > out 2> err || status=$?
}

# The last run failed with `expected` status and one line on standard error naming the program.
expect_error() {
  local expected=$1 part=$2
  [ "$status" = "$expected" ] || fail "status $status, not $expected: $(head -c 300 err)"
  [ "$(wc -l < err)" = 1 ] || fail "not one error line: $(head -c 300 err)"
  grep -q "^torvin-maze: .*$part" err || fail "no \"$part\" in: $(cat err)"
}

# Pipes in both directions: generate -> code -> decode -> from-text gives the same maze.
"$TOOL" generate 4 99 -o - > level4.mz
"$TOOL" code - < level4.mz | "$TOOL" decode - > copy.mz
cmp level4.mz copy.mz || fail "a maze file changed on its way through code and decode"
"$TOOL" to-text level4.mz | "$TOOL" from-text -o text.mz
[ "$("$TOOL" to-text text.mz)" = "$("$TOOL" to-text level4.mz)" ] || fail "the text grid changed"

# Hostile standard input: 10 MB, invalid UTF-8, control bytes; never a file.
head -c 10485760 /dev/zero | tr '\0' 'A' > big
printf 'TM1-\xff\xfe\n#\xc3#\n' > invalid-utf8
printf '\x1b[2J\x00\x07\r\n' > control-bytes
for command in decode from-text; do
  for input in big invalid-utf8 control-bytes; do
    run "$command" - -o made.mz < "$input"
    expect_error 1 "standard input: "
    [ ! -e made.mz ] || fail "$command left a file for hostile input"
  done
done

# Devices and named pipes take the output as they are, and /dev/stdout is standard output
# wherever it leads.
"$TOOL" generate 1 7 -o level1.mz
"$TOOL" generate 1 7 -o /dev/null || fail "-o /dev/null was refused"
cmp level1.mz <("$TOOL" generate 1 7 -o /dev/stdout) || fail "-o /dev/stdout into a pipe"
"$TOOL" generate 1 7 -o /dev/stdout > through-stdout.mz
cmp level1.mz through-stdout.mz || fail "-o /dev/stdout into a file"
mkfifo named-pipe
cat named-pipe > from-pipe.mz &
"$TOOL" generate 1 7 -o named-pipe
wait
cmp level1.mz from-pipe.mz || fail "-o into a named pipe"

# For scripts: info --json is JSON, one object a maze, and check passes playable mazes.
"$TOOL" info --json level4.mz level1.mz | python3 -c '
import json, sys
mazes = [json.loads(line) for line in sys.stdin]
assert [maze["file"] for maze in mazes] == ["level4.mz", "level1.mz"], mazes
assert all(maze["exit_reachable"] and maze["shortest_way"] > 0 for maze in mazes), mazes
' || fail "info --json gave no JSON of both mazes"
"$TOOL" check level4.mz level1.mz - < copy.mz || fail "check refused playable levels"

# An existing file stays as it was without --force.
echo "keep me" > kept.mz
run generate 1 1 -o kept.mz
expect_error 1 "kept.mz: File exists"
[ "$(cat kept.mz)" = "keep me" ] || fail "kept.mz was replaced without --force"

# No hidden file is left beside the output: a write that failed or was stopped removed its own.
expect_no_temporary() {
  if compgen -G '.torvin-save.*' > /dev/null; then fail "$1 left $(echo .torvin-save.*)"; fi
}

# Past the file-size limit a write fails with its reason, to a file or to standard output.
status=0
(ulimit -f 8 && exec "$TOOL" generate 5 1 -o big.mz) > out 2> err || status=$?
expect_error 1 "big.mz: File too large"
[ ! -e big.mz ] || fail "a file was made past the size limit"
expect_no_temporary "a write past the size limit"
status=0
(ulimit -f 8 && exec "$TOOL" generate 5 1 -o -) > big.mz 2> err || status=$?
expect_error 1 "standard output: File too large"
rm -f big.mz

# Ctrl+C, a termination or a hang-up while the file is written, new or replaced: the tool ends
# as the signal ends it, the old file is as it was, and the temporary file is gone.
# (AddressSanitizer wants its own library first; the preloaded one is not instrumented.)
for name in INT TERM HUP; do
  for force in "" --force; do
    echo "old maze" > signalled.mz
    [ -n "$force" ] || rm signalled.mz
    status=0
    # (The braces keep the shell's own note of the signal off the test's output.)
    { TORVIN_TEST_SIGNAL_AT_SYNC=$(kill -l "$name") LD_PRELOAD="$SIGNAL_AT_SYNC" \
        ASAN_OPTIONS=verify_asan_link_order=0 \
        "$TOOL" generate 2 1 -o signalled.mz $force 2> err; } 2> /dev/null || status=$?
    [ "$status" = $((128 + $(kill -l "$name"))) ] || fail "SIG$name $force: status $status"
    expect_no_temporary "SIG$name $force"
    if [ -n "$force" ]; then
      [ "$(cat signalled.mz)" = "old maze" ] || fail "SIG$name changed the file it stopped"
    else
      [ ! -e signalled.mz ] || fail "SIG$name left a file"
    fi
  done
done
# A hang-up ignored when the tool starts (as under nohup) stays ignored: the file is written.
rm -f signalled.mz
(trap '' HUP && TORVIN_TEST_SIGNAL_AT_SYNC=$(kill -l HUP) LD_PRELOAD="$SIGNAL_AT_SYNC" \
  ASAN_OPTIONS=verify_asan_link_order=0 exec "$TOOL" generate 2 1 -o signalled.mz)
cmp signalled.mz <("$TOOL" generate 2 1) || fail "an ignored hang-up stopped the write"

run frob
expect_error 2 'unknown command "frob"'
"$TOOL" --help | grep -q '^usage: torvin-maze COMMAND' || fail "--help shows no usage line"
echo "torvin-maze checked through its process"

#!/usr/bin/env bash
# The real torvin-maze process: maze files through pipes byte for byte, hostile input on standard
# input refused with one line and no file, usage errors with status 2.
set -euo pipefail
TOOL=$(realpath "${1:?usage: $0 path/to/torvin-maze}")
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

# An existing file stays as it was without --force.
echo "keep me" > kept.mz
run generate 1 1 -o kept.mz
expect_error 1 "kept.mz: File exists"
[ "$(cat kept.mz)" = "keep me" ] || fail "kept.mz was replaced without --force"

run frob
expect_error 2 'unknown command "frob"'
"$TOOL" --help | grep -q '^usage: torvin-maze COMMAND' || fail "--help shows no usage line"
echo "torvin-maze checked through its process"

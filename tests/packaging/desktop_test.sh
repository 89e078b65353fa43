#!/usr/bin/env bash
# The desktop entry passes the freedesktop.org validator, starts the game in a terminal and hands
# it the maze file it is asked to open.
source "$(dirname "$0")/lib.sh"
ENTRY=${1:?usage: $0 path/to/torvin.desktop}
report=$(desktop-file-validate "$ENTRY" 2>&1) || fail "$report"
[ -z "$report" ] || fail "desktop-file-validate says: $report"
grep -qx 'Terminal=true' "$ENTRY" || fail "the entry does not ask for a terminal"
grep -qx 'Exec=torvin %f' "$ENTRY" || fail "the entry does not start torvin on a file"
grep -qx 'MimeType=application/x-torvin-maze;' "$ENTRY" || fail "the entry opens no maze files"
echo "desktop entry valid"

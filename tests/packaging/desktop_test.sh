#!/usr/bin/env bash
# The desktop entry passes the freedesktop.org validator and starts the game in a terminal.
set -euo pipefail
ENTRY=${1:?usage: $0 path/to/torvin.desktop}
report=$(desktop-file-validate "$ENTRY" 2>&1) || { echo "FAIL: $report" >&2; exit 1; }
[ -z "$report" ] || { echo "FAIL: desktop-file-validate says: $report" >&2; exit 1; }
grep -qx 'Terminal=true' "$ENTRY" || { echo "FAIL: the entry does not ask for a terminal" >&2; exit 1; }
grep -qx 'Exec=torvin' "$ENTRY" || { echo "FAIL: the entry does not start torvin" >&2; exit 1; }
echo "desktop entry valid"

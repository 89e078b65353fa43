# What the packaging tests share: strict shell settings and the way a check fails.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

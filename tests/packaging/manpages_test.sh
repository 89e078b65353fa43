#!/usr/bin/env bash
# The manual pages format without a single warning and render with man, each with its sections.
set -euo pipefail
PAGES=$(realpath "${1:?usage: $0 folder-of-configured-pages}")
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0

fail() {
  echo "FAIL: $*" >&2
  failed=1
}

check_page() {
  local page=$PAGES/$1
  shift
  local warnings
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff failed on $page"
  [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
  warnings=$(mandoc -T lint "$page" 2>&1) || fail "mandoc -T lint failed on $page: $warnings"
  [ -z "$warnings" ] || fail "mandoc warns on $page: $warnings"

  local text
  text=$(MANWIDTH=80 MAN_DISABLE_SECCOMP=1 man --warnings -l "$page" 2> "$errors") ||
    fail "man -l failed on $page"
  [ ! -s "$errors" ] || fail "man -l warns on $page: $(cat "$errors")"
  for section in "$@"; do
    grep -q "^$section\$" <<< "$text" || fail "$page has no section $section"
  done
  grep -q '@' <<< "$text" && fail "$page still holds a placeholder: $(grep '@' <<< "$text")"
  return 0
}

check_page torvin.6 NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" \
  "SEE ALSO"
check_page torvin-maze.5 NAME DESCRIPTION "WHAT THE READER ACCEPTS" "WHAT THE READER REFUSES" \
  "SEE ALSO"
check_page torvin-maze.1 NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS OUTPUT "EXIT STATUS" EXAMPLES \
  "SEE ALSO"
[ "$failed" = 0 ] && echo "the pages format cleanly"
exit "$failed"

#!/usr/bin/env bash
# Installing into a staging folder (DESTDIR) puts exactly the expected files under the prefix.
source "$(dirname "$0")/lib.sh"
BUILD=$(realpath "${1:?usage: $0 build-dir}")
expected=$(dirname "$0")/installed_files.txt
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# The files under one prefix, relative to it; nothing may land outside it.
check_prefix() {
  local prefix=$1
  [ "$(find "$stage" -type f | grep -vc "^$stage$prefix/")" = 0 ] ||
    fail "files outside $prefix: $(find "$stage" -type f | grep -v "^$stage$prefix/")"
  diff -u "$expected" <(cd "$stage$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the files installed under $prefix differ from $expected"
  for program in games/torvin games/torvin-maze; do
    [ -x "$stage$prefix/$program" ] || fail "$program is not executable"
  done
  for page in "$stage$prefix"/share/man/man*/*.gz "$stage$prefix"/share/doc/torvin/*.gz; do
    gzip -t "$page" || fail "$page is not a gzip file"
  done
}

# Without a prefix the default applies: /usr/local.
DESTDIR=$stage cmake --install "$BUILD" > /dev/null
check_prefix /usr/local

rm -rf "${stage:?}"/*
DESTDIR=$stage cmake --install "$BUILD" --prefix /usr > /dev/null
check_prefix /usr
echo "installed as expected under /usr/local and /usr"

#!/usr/bin/env bash
# The Debian package builds, is named and described as it should be, holds exactly the installed
# files under /usr (but the licence, which its copyright file holds), and lintian finds no error
# in it, nor, with every note shown, a binary built without Debian's hardening or stripped short.
source "$(dirname "$0")/lib.sh"
BUILD=$(realpath "${1:?usage: $0 build-dir version}")
VERSION=${2:?usage: $0 build-dir version}
expected=$(dirname "$0")/installed_files.txt
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$BUILD/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$out/cpack.log")"
deb=$out/torvin_${VERSION}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = torvin ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# Computed from the binary: at least the C and C++ runtime libraries.
depends=$(field Depends)
for library in libc6 libstdc++6; do
  grep -q "$library (>=" <<< "$depends" || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb --contents "$deb")
diff -u <(grep -vx 'share/doc/torvin/LICENSE' "$expected" | sed 's|^|usr/|') \
  <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $NF); print $NF }' <<< "$contents" | LC_ALL=C sort) ||
  fail "the package's files differ from $expected under usr/"
for program in games/torvin games/torvin-maze; do
  grep -q "^-rwxr-xr-x root/root .* \./usr/$program\$" <<< "$contents" ||
    fail "usr/$program is not an executable owned by root"
done

# Errors fail the test, and so do the notes of a binary that lacks a hardening flag or
# keeps a section that stripping should have removed; other notes are shown for the record.
status=0
report=$(lintian --fail-on error -I --pedantic "$deb" 2>&1) || status=$?
report=$(grep -v 'running with root privileges' <<< "$report" || true)
echo "lintian -I --pedantic: ${report:-no notes}"
[ "$status" = 0 ] || fail "lintian reports errors"
unwanted=$(grep -E ': (hardening-[a-z-]+|binary-has-unneeded-section) ' <<< "$report" || true)
[ -z "$unwanted" ] || fail "the game is not built or stripped as Debian's packages are: $unwanted"
echo "package $(basename "$deb") built and checked"

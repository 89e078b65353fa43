#!/usr/bin/env bash
# The maze file type as installed: its shared-mime-info entry builds a MIME database without a
# complaint, a .mz file is of that type, and the desktop entry, valid, is what opens it, as a
# GLib file manager sees them; the metainfo names the type too.
source "$(dirname "$0")/lib.sh"
BUILD=$(realpath "${1:?usage: $0 build-dir}")
TYPE=application/x-torvin-maze
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$BUILD" --prefix /usr > /dev/null
share=$stage/usr/share

# Only the staged files, with the game on the PATH, where GLib looks for the program it starts.
staged() {
  env PATH="$stage/usr/games:$PATH" XDG_DATA_DIRS="$share" XDG_DATA_HOME="$stage/none" \
    XDG_CONFIG_HOME="$stage/none" XDG_CONFIG_DIRS="$stage/none" "$@"
}

# As the package's triggers do once it is installed.
report=$(staged update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: $report"
[ -z "$report" ] || fail "update-mime-database says: $report"
grep -qx "50:$TYPE:\*\.mz" "$share/mime/globs2" || fail "no glob *.mz for $TYPE"
staged update-desktop-database "$share/applications" || fail "update-desktop-database failed"
grep -qx "$TYPE=torvin.desktop;" "$share/applications/mimeinfo.cache" ||
  fail "the desktop entry does not open $TYPE: $(cat "$share/applications/mimeinfo.cache")"

entry=$share/applications/torvin.desktop
report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
[ -z "$report" ] || fail "desktop-file-validate says: $report"
grep -qx 'Exec=torvin %f' "$entry" || fail "the entry does not hand torvin the file"
grep -q "<mediatype>$TYPE</mediatype>" "$share"/metainfo/*.metainfo.xml ||
  fail "the metainfo does not say that TORVIN opens $TYPE"

maze=$stage/level1.mz
printf '1 1 5 5\n15#0311130111110415' > "$maze"
look() { staged gio "$@"; }
found=$(look info -a standard::content-type "$maze" | sed -n 's/^ *standard::content-type: //p')
[ "$found" = "$TYPE" ] || fail "a .mz file is of the type '$found'"
apps=$(look mime "$TYPE")
# The quotes around the type follow the locale.
grep -qx "Default application for .*$TYPE.*: torvin.desktop" <<< "$apps" ||
  fail "TORVIN does not open $TYPE: $apps"
echo "file type $TYPE installed and opened by torvin.desktop"

#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli's checks, pedantic ones included, and lists the game
# as software centres should: named after its id, launched by the desktop entry, in the games,
# opening the file type that the desktop entry opens.
source "$(dirname "$0")/lib.sh"
METAINFO=${1:?usage: $0 path/to/id.metainfo.xml path/to/torvin.desktop}
ENTRY=${2:?usage: $0 path/to/id.metainfo.xml path/to/torvin.desktop}

# Errors and warnings fail the validation; informational notes are shown for the record.
report=$(appstreamcli validate --no-net --pedantic "$METAINFO" 2>&1) ||
  fail "appstreamcli validate: $report"
echo "appstreamcli validate --pedantic: $report"

id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$METAINFO")
[ "$(basename "$METAINFO")" = "$id.metainfo.xml" ] || fail "the file is not named after its id $id"
grep -q "<launchable type=\"desktop-id\">$(basename "$ENTRY")</launchable>" "$METAINFO" ||
  fail "the launchable is not $(basename "$ENTRY")"
for category in Game LogicGame; do
  grep -q "<category>$category</category>" "$METAINFO" || fail "not in the category $category"
done
for type in $(sed -n 's/^MimeType=//p' "$ENTRY" | tr ';' ' '); do
  grep -q "<mediatype>$type</mediatype>" "$METAINFO" || fail "$type is not among the media types"
done
grep -q '<project_license>MIT</project_license>' "$METAINFO" || fail "the licence is not MIT"
grep -q '<content_rating type="oars-1.1"' "$METAINFO" || fail "no content rating"
grep -q '@' "$METAINFO" && fail "a placeholder is left: $(grep '@' "$METAINFO")"
echo "metainfo valid"

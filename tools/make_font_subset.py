#!/usr/bin/python3
"""Cuts the terminal's font for the page: the glyphs the screens use, renamed as the font's
licence asks of a modified version, as WOFF2."""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "TORVIN Cells"
# ASCII, the screens' symbols and the full-width forms of ASCII.
TEXT = ("".join(chr(c) for c in range(0x20, 0x7F)) + "─│┌┐└┘△▽◁▷■♂○●ⓢⓔ…" +
        "".join(chr(c) for c in range(0xFF01, 0xFF5F)))
# Names that carry the original's reserved name: family, subfamily, unique, full, PostScript,
# typographic family and subfamily.
RENAMED = {1: FAMILY, 3: FAMILY + " Regular", 4: FAMILY, 6: FAMILY.replace(" ", "-"),
           16: FAMILY, 17: "Regular"}


def main(source, target):
    font = TTFont(source)
    options = subset.Options()
    options.flavor = "woff2"
    options.name_IDs = ["*"]
    options.layout_features = []
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=TEXT)
    subsetter.subset(font)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in RENAMED:
            record.string = RENAMED[record.nameID]
        elif record.nameID not in (0, 2, 5, 13, 14):  # copyright, style, version, licence
            names.removeNames(nameID=record.nameID)
    font.flavor = "woff2"
    font.save(target)


if __name__ == "__main__":
    main(*sys.argv[1:])

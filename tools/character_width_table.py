#!/usr/bin/env python3
"""Writes the C++ table of the code points that are not one column wide, from the Unicode data files.

Usage: character_width_table.py UNICODE_DATA_FOLDER OUTPUT.cpp

The folder is laid out as Debian's unicode-data package installs it (/usr/share/unicode).
"""
import os
import sys

# Unassigned code points in these ranges are wide (UAX #11); newer files say so in
# "@missing" lines, older ones only in their header's prose.
DEFAULT_WIDE = [(0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF),
                (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)]
# Default-ignorable, yet terminals draw the soft hyphen as a hyphen, one column wide.
SOFT_HYPHEN = 0xAD


def code_points(field):
    first, _, last = field.strip().partition("..")
    return range(int(first, 16), int(last or first, 16) + 1)


def property_lines(path):
    """(code points, value) for each data line of a UCD property file."""
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            data = line.split("#", 1)[0].strip()
            if data:
                fields = [field.strip() for field in data.split(";")]
                yield code_points(fields[0]), fields[1]


def with_property(path, wanted):
    found = set()
    for points, value in property_lines(path):
        if value in wanted:
            found.update(points)
    return found


def in_categories(path, categories):
    """The code points of the given general categories, from UnicodeData.txt (none of the
    categories asked for is given there as a First/Last range)."""
    found = set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = line.split(";")
            if fields[2] in categories:
                found.add(int(fields[0], 16))
    return found


def east_asian_widths(path):
    """The wide (W, F) and ambiguous (A) code points, unassigned defaults included."""
    missing_wide = set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("# @missing:"):
                points, value = line.split(":", 1)[1].split(";")
                if value.strip() in ("W", "F"):
                    missing_wide.update(code_points(points))
    for first, last in DEFAULT_WIDE:
        missing_wide.update(range(first, last + 1))
    explicit = {}
    for points, value in property_lines(path):
        for point in points:
            explicit[point] = value
    wide = {p for p in missing_wide if p not in explicit}
    wide.update(p for p, value in explicit.items() if value in ("W", "F"))
    ambiguous = {p for p, value in explicit.items() if value == "A"}
    return wide, ambiguous


def width_classes(folder):
    """Code point -> "Zero", "Wide" or "Ambiguous"; every other code point is one column."""
    def data(*parts):
        return os.path.join(folder, *parts)

    marks = in_categories(data("UnicodeData.txt"), {"Mn", "Me"})
    # The vowels and final consonants of conjoining Hangul join the syllable's first letter.
    jamo_tails = with_property(data("HangulSyllableType.txt"), {"V", "T"})
    # Format characters draw nothing, but for the signs written before a number to span
    # it, which show.
    formats = in_categories(data("UnicodeData.txt"), {"Cf"}) - with_property(
        data("PropList.txt"), {"Prepended_Concatenation_Mark"})
    ignorable = with_property(data("DerivedCoreProperties.txt"), {"Default_Ignorable_Code_Point"})
    invisible = (formats | ignorable) - {SOFT_HYPHEN}
    wide, ambiguous = east_asian_widths(data("EastAsianWidth.txt"))
    # A regional indicator is one column: two of them make a flag two columns wide,
    # as terminals that measure code point by code point draw it.
    indicators = with_property(data("PropList.txt"), {"Regional_Indicator"})
    wide |= with_property(data("emoji", "emoji-data.txt"), {"Emoji_Presentation"}) - indicators

    # Later classes win: a mark is never wide, a Hangul filler standing for a first
    # letter is.
    classes = {}
    for kind, points in (("Ambiguous", ambiguous), ("Zero", invisible), ("Wide", wide),
                         ("Zero", marks | jamo_tails)):
        for point in points:
            classes[point] = kind
    return classes


def ranges(classes):
    """Runs of consecutive code points of one class, in order."""
    runs = []
    for point in sorted(classes):
        kind = classes[point]
        if runs and runs[-1][1] == point - 1 and runs[-1][2] == kind:
            runs[-1][1] = point
        else:
            runs.append([point, point, kind])
    return runs


def unicode_version(folder):
    with open(os.path.join(folder, "EastAsianWidth.txt"), encoding="utf-8") as lines:
        first = lines.readline()
    return first.strip("# \n").removeprefix("EastAsianWidth-").removesuffix(".txt")


def main():
    folder, output = sys.argv[1], sys.argv[2]
    runs = ranges(width_classes(folder))
    rows = "\n".join(f"    {{0x{first:X}, 0x{last:X}, WidthClass::{kind}}},"
                     for first, last, kind in runs)
    text = f"""// Generated by tools/character_width_table.py from the Unicode {unicode_version(folder)} data files.
#include "text/character_width_table.h"

namespace torvin {{
namespace {{

constexpr WidthRange kRanges[] = {{
{rows}
}};

}}  // namespace

std::span<const WidthRange> widthRanges() {{
  return kRanges;
}}

}}  // namespace torvin
"""
    os.makedirs(os.path.dirname(output), exist_ok=True)
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the page's app icon, a small maze with its marker, as square PNG files.

usage: make_icons.py OUTPUT_FOLDER SIZE...   (writes torvin-SIZE.png for each size)
"""
import os
import struct
import sys
import zlib

BACKGROUND = (0x1C, 0x21, 0x27)
WALL = (0xD8, 0xDD, 0xE3)
MARKER = (0xF0, 0xA8, 0x30)

# Seven by seven cells, # a wall, M the marker; the icon's middle 60 % (a maskable icon's safe
# zone) holds it.
MAZE = [
    "#M#####",
    "#   # #",
    "# # # #",
    "# #   #",
    "# ### #",
    "#   #  ",
    "#######",
]


def pixels(size):
    cells = len(MAZE)
    cell = size * 0.6 / cells
    origin = size * 0.2
    gap = max(1, round(cell * 0.08))
    rows = []
    for y in range(size):
        row = bytearray([0])  # the scan line's filter: none
        for x in range(size):
            column = int((x - origin) // cell)
            line = int((y - origin) // cell)
            colour = BACKGROUND
            if 0 <= column < cells and 0 <= line < cells:
                inside_x = (x - origin) - column * cell
                inside_y = (y - origin) - line * cell
                if gap <= inside_x < cell - gap and gap <= inside_y < cell - gap:
                    colour = {"#": WALL, "M": MARKER}.get(MAZE[line][column], BACKGROUND)
            row += bytes(colour)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels(size), 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for size in map(int, sys.argv[2:]):
        with open(os.path.join(folder, f"torvin-{size}.png"), "wb") as file:
            file.write(png(size))


if __name__ == "__main__":
    main()

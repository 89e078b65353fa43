#!/usr/bin/env python3
"""What the end-to-end shell tests ask of text and bytes that the shell reads poorly: display
columns, the cells two screens differ in, UTF-8 from escapes, the frames of a program's output
and a saved maze's bytes. Run as: text_checks.py COMMAND ARGUMENT...; a check exits 1 when it
does not hold, saying why."""
import base64
import re
import sys
import unicodedata
import zlib

CLEAR_SCREEN = b"\x1b[H\x1b[2J"


def width(character):
    """The columns a terminal gives the character; ambiguous-width glyphs take one."""
    return 2 if unicodedata.east_asian_width(character) in "WF" else 1


def column(text, last=False):
    """The display column (from 0) where text starts in the line read from standard input, the
    last place it stands when last; -1 when it is not there."""
    line = sys.stdin.read().rstrip("\n")
    at = line.rfind(text) if last else line.find(text)
    print(-1 if at < 0 else sum(width(c) for c in line[:at]))


def changed_cells(first, before, after):
    """The cells (line:column, from 1 and 0) that differ between two captures of the same lines
    starting at screen line first; a wide character's second cell is empty."""
    def cells(text):
        out = []
        for c in text:
            out += [c] + ([""] if width(c) == 2 else [])
        return out

    changed = []
    for n, (old, new) in enumerate(zip(before.split("\n"), after.split("\n"))):
        old, new = cells(old), cells(new)
        size = max(len(old), len(new))
        old, new = old + [" "] * (size - len(old)), new + [" "] * (size - len(new))
        changed += [f"{int(first) + n}:{k}" for k in range(size) if old[k] != new[k]]
    print(" ".join(changed))


def utf8(escaped):
    """UTF-8 text from Python's escapes, whatever the locale the test runs in."""
    sys.stdout.buffer.write(escaped.encode().decode("unicode_escape").encode())


def frame_after(output, mark, want):
    """The frame drawn right after the first frame that holds mark (each frame starts by
    clearing the screen) holds want."""
    frames = open(output, "rb").read().split(CLEAR_SCREEN)
    shown = next((i for i, frame in enumerate(frames) if mark.encode() in frame), None)
    if shown is None or shown + 1 >= len(frames):
        sys.exit(f"no frame after one with {mark!r}")
    if want.encode() not in frames[shown + 1]:
        sys.exit(f"the frame after {mark!r} lacks {want!r}")


def maze_file(path, rows, columns, body):
    """The file is a maze of rows x columns as saved: its header's four numbers (each size's
    multiplier, and the size times it modulo 277), one line feed and no carriage return, then
    exactly body."""
    data = open(path, "rb").read()
    match = re.fullmatch(rb"(\d+) (\d+) (\d+) (\d+)\n" + re.escape(body.encode()), data)
    if not match:
        sys.exit(f"{path} holds {data!r}, expected a header and {body!r}")
    row_multiplier, column_multiplier, encoded_rows, encoded_columns = map(int, match.groups())
    if (int(rows) * row_multiplier % 277, int(columns) * column_multiplier % 277) != \
            (encoded_rows, encoded_columns):
        sys.exit(f"{path}: the header does not encode {rows} x {columns}: {data!r}")


def share_code(path):
    """The share code of the file's bytes, made here apart from the program: "TM1-", then in
    base64url without padding the length (3 bytes) and CRC-32 (4 bytes), big-endian, and the
    bytes as raw deflate."""
    data = open(path, "rb").read()
    deflater = zlib.compressobj(9, zlib.DEFLATED, -15)
    payload = len(data).to_bytes(3, "big") + zlib.crc32(data).to_bytes(4, "big") + \
        deflater.compress(data) + deflater.flush()
    print("TM1-" + base64.urlsafe_b64encode(payload).decode().rstrip("="))


def decode_code(code, path):
    """Writes the file that the share code holds, checking its length and CRC-32."""
    digits = code.removeprefix("TM1-")
    payload = base64.urlsafe_b64decode(digits + "=" * (-len(digits) % 4))
    data = zlib.decompress(payload[7:], -15)
    if len(data) != int.from_bytes(payload[:3], "big") or \
            zlib.crc32(data) != int.from_bytes(payload[3:7], "big"):
        sys.exit(f"{code} does not hold the file it says")
    open(path, "wb").write(data)


COMMANDS = {
    "column": lambda text: column(text),
    "last-column": lambda text: column(text, last=True),
    "changed-cells": changed_cells,
    "utf8": utf8,
    "frame-after": frame_after,
    "maze-file": maze_file,
    "share-code": share_code,
    "decode-code": decode_code,
}

if __name__ == "__main__":
    COMMANDS[sys.argv[1]](*sys.argv[2:])

#!/usr/bin/env python3
"""Draws the main window's placeholder pictures (not part of the build): the
upper bar's two icons, title_bar/save.png, a 16 x 16 disk in #23D0D8, and
title_bar/title_retrun.png, a 24 x 24 left chevron in #171717. Run from
this folder."""
import struct
import zlib


def write_rows(path, width, height, rows, colour_type):
    """rows: the pixel bytes of each row; colour_type 6 RGBA, 2 RGB."""
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, width, height, pixel):
    rows = [b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height)]
    write_rows(path, width, height, rows, 6)


def save_icon(x, y):
    teal = (0x23, 0xD0, 0xD8, 255)
    clear = (0, 0, 0, 0)
    inside = 1 <= x <= 14 and 1 <= y <= 14
    if not inside:
        return clear
    # label window at the top, shutter slot at the bottom
    if 4 <= x <= 11 and 2 <= y <= 5:
        return clear
    if 5 <= x <= 10 and 10 <= y <= 13:
        return clear
    return teal


def back_icon(x, y):
    ink = (0x17, 0x17, 0x17, 255)
    # two strokes meeting at (8, 12), 2 pixels thick
    dy = abs(y - 12)
    return ink if 6 <= y <= 18 and abs((x - 8) - dy) <= 1 else (0, 0, 0, 0)


write_png("title_bar/save.png", 16, 16, save_icon)
write_png("title_bar/title_retrun.png", 24, 24, back_icon)

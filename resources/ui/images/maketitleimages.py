#!/usr/bin/env python3
"""Draws the title tabs' placeholder icons (main_title/canvas.png, a pencil
over a drawn line, and main_title/manual.png, an open book), 32 x 32, white
on transparent like main_title/homepage.png. Not part of the build; run it
from this folder and commit its output."""
import math
import struct
import zlib


def png(path, size, pixel):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row.extend(pixel(x + 0.5, y + 0.5))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 9)))
        out.write(chunk(b"IEND", b""))


def ink(coverage):
    a = max(0.0, min(1.0, coverage))
    return (255, 255, 255, int(round(a * 255)))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def canvas(x, y):
    # the pencil's body from the upper right to its point at the lower left
    body = segment_distance(x, y, 25, 7, 11, 21) - 3.2
    point = segment_distance(x, y, 11, 21, 7, 25) - 1.4
    line = abs(y - 27.5) - 0.9 if 13 <= x <= 27 else 9
    return ink(0.5 - min(body, point, line))


def manual(x, y):
    # two pages meeting at the spine, their outlines 2 px wide
    inside = 6 <= y <= 25 and 4 <= x <= 28
    edge = min(abs(y - 6), abs(y - 25), abs(x - 4), abs(x - 28), abs(x - 16))
    lines = min(abs(y - 11), abs(y - 15), abs(y - 19)) if (7 <= x <= 13 or 19 <= x <= 25) else 9
    return ink(1.0 - min(edge, lines) + 0.0) if inside and min(edge, lines) < 1.0 else ink(0)


png("main_title/canvas.png", 32, canvas)
png("main_title/manual.png", 32, manual)

#!/usr/bin/env python3
"""Draws the neutral placeholder pictures of the account window and the user
centre (login/*.png, userinfo/*.png). Not part of the build; run it from
this folder and commit its output."""
import math
import struct
import zlib


def png(path, size, pixel):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row.extend(pixel(x + 0.5, y + 0.5, size))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", raw))
        out.write(chunk(b"IEND", b""))


def disc(colour, inner=None):
    def pixel(x, y, size):
        c = size / 2.0
        d = math.hypot(x - c, y - c)
        if inner is not None and d < size * 0.22:
            return bytes(inner) + b"\xff"
        alpha = max(0.0, min(1.0, c - d))
        return bytes(colour) + bytes([int(alpha * 255)])
    return pixel


def ring(colour):
    def pixel(x, y, size):
        c = size / 2.0
        d = math.hypot(x - c, y - c)
        on = abs(d - size * 0.36) < size * 0.09
        return bytes(colour) + (b"\xff" if on else b"\x00")
    return pixel


def cross(colour):
    # Two strokes 1.6 px wide between the corners of the middle third.
    def pixel(x, y, size):
        lo, hi = size / 3.0, size * 2 / 3.0
        alpha = 0.0
        if lo - 1 <= x <= hi + 1 and lo - 1 <= y <= hi + 1:
            d = min(abs(x - y), abs(x + y - size)) / math.sqrt(2)
            alpha = max(0.0, min(1.0, 1.3 - d))
        return bytes(colour) + bytes([int(alpha * 255)])
    return pixel


PICTURES = {
    "login/apple_icon.png": (20, disc((40, 40, 40))),
    "login/google_icon.png": (20, disc((66, 133, 244), (255, 255, 255))),
    "login/facebook_icon.png": (20, disc((24, 119, 242))),
    "login/phone_icon.png": (20, ring((43, 195, 140))),
    "login/close.png": (28, cross((25, 26, 26))),
    "userinfo/default_avatar.png": (80, disc((200, 204, 208), (245, 246, 247))),
    "userinfo/set.png": (20, ring((96, 96, 96))),
    "userinfo/help.png": (20, ring((43, 195, 140))),
    "userinfo/manual.png": (20, ring((66, 133, 244))),
    "userinfo/firmware_update.png": (20, ring((240, 160, 40))),
    "userinfo/about.png": (20, ring((120, 120, 200))),
    "userinfo/exit.png": (20, ring((243, 57, 57))),
    "userinfo/newVersion2.png": (20, disc((243, 57, 57))),
}

for name, (size, pixel) in PICTURES.items():
    png(name, size, pixel)

#!/usr/bin/env python3
"""Draws the guide's placeholder finger animation (not part of the build):
guide_finger.gif, 100 x 100, two frames of a hand pointing right that pokes
forward. Run from this folder."""
import struct

SIZE = 100
PALETTE = [(0, 0, 0), (0x33, 0x33, 0x33), (0xFF, 0xD9, 0xB3), (0xFF, 0xFF, 0xFF)]


def hand(shift):
    """Palette indices, row by row: 0 clear, 1 outline, 2 skin."""
    pixels = [[0] * SIZE for _ in range(SIZE)]

    def inside(x, y):
        x -= shift
        finger = 40 <= x <= 88 and 40 <= y <= 52 and (x <= 82 or (x - 82) ** 2 + (y - 46) ** 2 <= 36)
        fist = 14 <= x <= 48 and 40 <= y <= 76
        thumb = 30 <= x <= 52 and 58 <= y <= 66
        return finger or fist or thumb

    for y in range(SIZE):
        for x in range(SIZE):
            if inside(x, y):
                edge = not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                pixels[y][x] = 1 if edge else 2
    return pixels


def lzw(indices):
    """Codes of 3 bits with a clear code before every two pixels, so the code
    size never grows (min code size 2: clear 4, end 5)."""
    codes = []
    for i in range(0, len(indices), 2):
        codes.append(4)
        codes.extend(indices[i:i + 2])
    codes.append(5)
    data, acc, bits = bytearray(), 0, 0
    for code in codes:
        acc |= code << bits
        bits += 3
        while bits >= 8:
            data.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        data.append(acc & 0xFF)
    blocks = bytearray([2])
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        blocks += bytes([len(part)]) + part
    return bytes(blocks + b"\x00")


def frame(pixels, delay):
    control = b"\x21\xF9\x04" + bytes([0x09]) + struct.pack("<H", delay) + b"\x00\x00"
    descriptor = b"\x2C" + struct.pack("<HHHH", 0, 0, SIZE, SIZE) + b"\x00"
    return control + descriptor + lzw([v for row in pixels for v in row])


out = bytearray(b"GIF89a" + struct.pack("<HH", SIZE, SIZE) + bytes([0x81, 0, 0]))
for colour in PALETTE:
    out += bytes(colour)
out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
out += frame(hand(0), 40) + frame(hand(6), 40)
out += b"\x3B"
with open("guide_finger.gif", "wb") as f:
    f.write(out)

#!/usr/bin/env python3
"""Draws the mat views' and the Make tooltip's placeholder pictures (not part
of the build): mat pictures 64 x 64 (a mat outline per kind), the disabled
and chosen marks 16 x 16, the alignment step pictures 180 x 120 and the
tooltip's two faces 144 x 80. Run from this folder."""
import struct
import zlib

CLEAR = (0, 0, 0, 0)
TEAL = (0x30, 0xCC, 0xD8, 255)
GREY = (0xA0, 0xA3, 0xA3, 255)
INK = (0x17, 0x17, 0x17, 255)
WHITE = (255, 255, 255, 255)


def write_png(path, width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def frame(x0, y0, x1, y1, colour, fill=None):
    """A 2-pixel outline of the box, filled with fill when given."""
    def pixel(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return None
        if x - x0 < 2 or x1 - x < 2 or y - y0 < 2 or y1 - y < 2:
            return colour
        return fill
    return pixel


def layered(*parts):
    def pixel(x, y):
        for part in parts:
            value = part(x, y)
            if value is not None:
                return value
        return CLEAR
    return pixel


# mat kinds: the outline's proportions tell them apart
write_png("plateSetting/none_base_plate.png", 64, 64, layered(frame(16, 8, 47, 55, GREY)))
write_png("plateSetting/short_base_plate.png", 64, 64, layered(frame(12, 12, 51, 51, TEAL, WHITE)))
write_png("plateSetting/long_base_plate.png", 64, 64, layered(frame(18, 2, 45, 61, TEAL, WHITE)))
write_png("plateSetting/card_base_plate.png", 64, 64, layered(frame(8, 20, 55, 43, TEAL, WHITE)))
write_png("plateSetting/card_base_plate_T7.png", 64, 64, layered(frame(12, 22, 51, 41, INK, WHITE)))
write_png("plateSetting/multiple_base_plate.png", 64, 64,
          layered(frame(6, 6, 33, 33, TEAL, WHITE), frame(30, 30, 57, 57, TEAL, WHITE)))
write_png("plateSetting/platedisable.png", 16, 16,
          lambda x, y: GREY if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56 and abs(x - y) > 1 else CLEAR)
write_png("plateSetting/plate_selected.png", 16, 16,
          lambda x, y: TEAL if (y >= 8 and abs((x - 6) - (y - 11)) <= 1 and x <= 7)
          or (abs((x - 6) + (y - 11)) <= 1 and x >= 6) else CLEAR)
# alignment steps: the mat, and the mat with the printed frame
write_png("calication/align_short_pad.png", 180, 120, layered(frame(50, 10, 129, 109, TEAL, WHITE)))
write_png("calication/align_short.png", 180, 120,
          layered(frame(62, 22, 117, 97, INK), frame(50, 10, 129, 109, TEAL, WHITE)))
write_png("calication/align_long_pad.png", 180, 120, layered(frame(66, 4, 113, 115, TEAL, WHITE)))
write_png("calication/align_long.png", 180, 120,
          layered(frame(74, 14, 105, 105, INK), frame(66, 4, 113, 115, TEAL, WHITE)))
# tooltip faces: a card with a play mark, teal when hovered
write_png("mainpage/make_tooltips_normal.png", 144, 80,
          layered(lambda x, y: GREY if abs(x - 72) * 2 <= (y - 28) * 1 and 28 <= y <= 52 else None,
                  frame(0, 0, 143, 79, GREY, WHITE)))
write_png("mainpage/make_tooltips_hover.png", 144, 80,
          layered(lambda x, y: TEAL if abs(x - 72) * 2 <= (y - 28) * 1 and 28 <= y <= 52 else None,
                  frame(0, 0, 143, 79, TEAL, WHITE)))

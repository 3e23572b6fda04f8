#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the AI chat panel (PNG and
# animated GIF) with the standard library only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import struct
import zlib


def blank(w, h):
    return [[(0, 0, 0, 0)] * w for _ in range(h)]


def fill_rect(img, x0, y0, x1, y1, rgba):
    for y in range(max(0, y0), min(len(img), y1)):
        row = img[y]
        for x in range(max(0, x0), min(len(row), x1)):
            row[x] = rgba


def frame_rect(img, x0, y0, x1, y1, rgba, t=2):
    fill_rect(img, x0, y0, x1, y0 + t, rgba)
    fill_rect(img, x0, y1 - t, x1, y1, rgba)
    fill_rect(img, x0, y0, x0 + t, y1, rgba)
    fill_rect(img, x1 - t, y0, x1, y1, rgba)


def disc(img, cx, cy, r, rgba):
    for y in range(len(img)):
        for x in range(len(img[0])):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = rgba


def save_png(img, path):
    h, w = len(img), len(img[0])
    raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def lzw_codes(indices, min_size):
    # Every pixel goes out as its own code, with a clear code often enough
    # that the code width never grows: valid, if not small.
    clear, end = 1 << min_size, (1 << min_size) + 1
    per_clear = (1 << min_size) - 2
    codes = []
    for i, v in enumerate(indices):
        if i % per_clear == 0:
            codes.append(clear)
        codes.append(v)
    codes.append(end)
    width = min_size + 1
    acc, bits, out = 0, 0, bytearray()
    for c in codes:
        acc |= c << bits
        bits += width
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return bytes(out)


def save_gif(frames, palette, path, delay=40):
    h, w = len(frames[0]), len(frames[0][0])
    min_size = 3
    pal = list(palette) + [(0, 0, 0)] * ((1 << min_size) - len(palette))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0x80 | (min_size - 1), 0, 0)
    for r, g, b in pal:
        out += bytes((r, g, b))
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        out += b"\x21\xf9\x04\x00" + struct.pack("<H", delay) + b"\x00\x00"
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data = lzw_codes([v for row in frame for v in row], min_size)
        out += bytes((min_size,))
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out += bytes((len(block),)) + block
        out += b"\x00"
    out += b"\x3b"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)


TEAL = (44, 210, 219, 255)
INK = (37, 42, 51, 255)
SOFT = (200, 204, 210, 255)
RED = (255, 71, 55, 255)


def icon(kind, size=24, colour=INK):
    img = blank(size, size)
    s = size
    if kind == "plus":
        disc(img, s // 2, s // 2, s // 2 - 1, (18, 19, 25, 200))
        fill_rect(img, s // 2 - 1, s // 4, s // 2 + 1, 3 * s // 4, (255, 255, 255, 255))
        fill_rect(img, s // 4, s // 2 - 1, 3 * s // 4, s // 2 + 1, (255, 255, 255, 255))
    elif kind == "frame":
        frame_rect(img, 3, 3, s - 3, s - 3, colour)
    elif kind == "dot":
        disc(img, s // 2, s // 2, s // 3, colour)
    elif kind == "ring":
        disc(img, s // 2, s // 2, s // 2 - 2, colour)
        disc(img, s // 2, s // 2, s // 2 - 5, (0, 0, 0, 0))
    elif kind == "arrow":
        for i in range(s // 3):
            fill_rect(img, s // 3 + i, s // 2 - i, s // 3 + i + 2, s // 2 - i + 2, colour)
            fill_rect(img, s // 3 + i, s // 2 + i - 2, s // 3 + i + 2, s // 2 + i, colour)
    return img


def spinner_gif(path, size):
    palette = [(255, 255, 255), (200, 204, 210), (44, 210, 219)]
    frames = []
    for k in range(4):
        f = [[0] * size for _ in range(size)]
        c = size // 2
        for y in range(size):
            for x in range(size):
                d = (x - c) ** 2 + (y - c) ** 2
                if (size // 3) ** 2 <= d <= (size // 2 - 1) ** 2:
                    quad = (1 if x >= c else 0) + (2 if y >= c else 0)
                    f[y][x] = 2 if quad == k else 1
        frames.append(f)
    save_gif(frames, palette, path)


if __name__ == "__main__":
    a = "AI"
    save_png(icon("plus", 36), f"{a}/aiAdd.png")
    save_png(icon("ring", 24), f"{a}/aiHistory.png")
    save_png(icon("ring", 24, RED), f"{a}/aiSendFail.png")
    save_png(icon("arrow", 16), f"{a}/aiRedo.png")
    save_png(icon("dot", 24, SOFT), f"{a}/aiLike.png")
    save_png(icon("dot", 24, TEAL), f"{a}/aiLike_sel.png")
    save_png(icon("ring", 24, SOFT), f"{a}/aiUnlike.png")
    save_png(icon("ring", 24, TEAL), f"{a}/aiUnlike_sel.png")
    save_png(icon("arrow", 24), f"{a}/back.png")
    save_png(icon("frame", 132, SOFT), f"{a}/aiNoneContent.png")
    for name in ("aiScale1_1", "aiScale2_3", "aiScale3_2"):
        save_png(icon("frame", 16), f"{a}/{name}.png")
    save_png(icon("frame", 18, TEAL), f"{a}/imgStyle_cut.png")
    save_png(icon("dot", 18, TEAL), f"{a}/imgStyle_pen.png")
    save_png(icon("ring", 18, TEAL), f"{a}/imgStyle_printThenCut.png")
    for name in ("loading23", "losing32", "loading11", "starRotation", "buttonLoading"):
        spinner_gif(f"{a}/{name}.gif", 24)
    save_png(icon("frame", 120, SOFT), "calication/networerror.png")
    spinner_gif("help/about/loading.gif", 36)
    save_png(icon("plus", 28), "settingpage/close_black.png")
